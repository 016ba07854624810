#pragma once

#include <array>

#include "kit/texts.hpp"

namespace kit {

/// The days, hours, minutes and seconds that are left of the tournament's week.
class WeekCountdown : public Gruppo {
public:
    WeekCountdown(Group& parent, float width, float height);

    /// Takes the Unix time.
    void aggiornaTempo(std::int64_t now);

private:
    std::array<TextObject*, 4> numbers_{};
};

WeekCountdown& creaCountDown(Group& parent, float width, float height);

}  // namespace kit
