#pragma once

#include <vector>

#include "kit/slider.hpp"
#include "kit/theme_tile.hpp"

namespace kit {

/// The themes that the Training level can be played in, one of which is chosen.
class ThemeList : public Slider {
public:
    static constexpr float kWidth = 80;

    ThemeList(Group& parent, Scene& scene, float height);

    int chosenTheme() const { return chosen_; }

private:
    void toccoTema(ThemeTile& tile);

    Scene& scene_;
    std::vector<ThemeTile*> tab_;
    int chosen_ = 0;
};

}  // namespace kit
