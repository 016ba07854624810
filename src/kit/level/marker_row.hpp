#pragma once

#include <string>
#include <vector>

#include "kit/level/fixed_group.hpp"
#include "kit/scene.hpp"

namespace kit {

/// An empty disc that fills with an icon, and plays its sound if it has one.
class Marker : public FixedGroup {
public:
    Marker(Group& parent, std::string_view icon, float size, std::string sound, Scene& scene);

    /// Empties it at once.
    void init();
    void seeError();
    /// Empties it with a burst.
    void hideError();

private:
    Circle& back_;
    Image& err_;
    Circle& anim1_;
    Circle& anim2_;
    std::string sound_;
    Scene& scene_;
};

/// Counts errors or balls on markers that fill from the left.
class MarkerRow : public Gruppo {
public:
    explicit MarkerRow(Group& parent) : Gruppo(parent) {}

    /// Places a marker of this row to the right of the others.
    void append(Marker& marker);
    /// Shows a count that is one more or one less than the last.
    void setError(int count);

private:
    std::vector<Marker*> err_;
    int currentError_ = 0;
};

Marker& creaGruppoErrore(Group& parent, const std::string& sound, Scene& scene);
Marker& creaGruppoMax(Group& parent, int theme, const std::string& sound, Scene& scene);
MarkerRow& creaGruppoErrori(Group& parent, int count, const std::string& sound, Scene& scene);
MarkerRow& creaGruppoMaxPalloni(Group& parent, int theme, int count, const std::string& sound,
                                Scene& scene);

}  // namespace kit
