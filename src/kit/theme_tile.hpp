#pragma once

#include "kit/scene.hpp"

namespace kit {

/// A theme's thumbnail in a frame, 70 wide and in the screen's proportions.
class ThemeTile : public Gruppo {
public:
    ThemeTile(Group& parent, int theme, bool unlocked);

    const int tema;
    /// Unlocked.
    const bool sb;
    Rect& back;

    /// Turns the frame gold and swells it.
    void choose();
    /// Turns the frame back to white at this alpha.
    void unchoose(float alpha);
};

ThemeTile& creaSelTema(Group& parent, int theme, bool unlocked);

/// A theme's small picture at this width, in the screen's proportions.
Image& themeThumbnail(Group& parent, int theme, float width);

/// Opens the popup that answers a tap on a locked tile.
void explainLockedTheme(Scene& scene);

}  // namespace kit
