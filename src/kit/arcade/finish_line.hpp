#pragma once

#include <cstdint>

#include "engine/lifetime.hpp"
#include "kit/arcade/digits.hpp"

namespace kit {

/// A finish-line bar, as wide as the screen: an arrow marks a total against its target.
class FinishLineBar : public Gruppo {
public:
    FinishLineBar(Group& parent, std::int64_t current, std::int64_t target);

    /// Moves the arrow and its number at once. A target of 0 keeps the arrow at the start.
    /// While the arrow stands over the start's or the target's number, that number steps to the
    /// arrow's left.
    void setCurrent(std::int64_t current);
    /// Writes the new target at the line's end and flashes the bar.
    void raiseTarget(std::int64_t target);

    std::int64_t current() const { return current_; }
    std::int64_t target() const { return target_; }

    Image& background;
    /// The flash layer.
    Image& background2;
    Image& lineaGoalTipe;
    Image& freccia;
    NumberImage& inizioGT;
    Ref<NumberImage> fineGT;
    Ref<NumberImage> currentGT;

private:
    NumberImage& numberUnderLine(std::int64_t number, float x);
    void clearEnd(NumberImage& number, float end) const;

    std::int64_t current_;
    std::int64_t target_;
};

FinishLineBar& creaGruppoAnimGoals(Group& parent, std::int64_t current, std::int64_t target);

/// A finish marker of a trail style, 82 across with its tip on the right.
class FinishMarker : public Gruppo {
public:
    FinishMarker(Group& parent, int style);

    Image& line1;
    Image& line2;
    Image& line3;
};

/// The index makes no difference.
FinishMarker& creaLineaFine(Group& parent, int index, int style);

}  // namespace kit
