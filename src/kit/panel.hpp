#pragma once

#include <array>

#include "kit/base.hpp"

namespace kit {

/// A panel of nine pictures, whose corners keep their size whatever the panel's.
class BackColorPanel : public Gruppo {
public:
    struct Look {
        /// Around each piece's name in its file name.
        std::string_view prefix;
        std::string_view suffix;
        float cornerWidth;
        float topHeight;
        float bottomHeight;
    };

    BackColorPanel(Group& parent, const Look& look, float width, float height);

    /// Grow or shrink about the panel's centre, at an even pace.
    void scaleWidth(float width, Millis time);
    void scaleHeight(float height, Millis time);

private:
    Look look_;
    /// By row, then column.
    std::array<std::array<Image*, 3>, 3> pieces_{};
};

// Each puts the panel's top-left corner on its parent's origin.
BackColorPanel& creaBackColor(Group& parent, float width, float height);
BackColorPanel& creaBackColor2(Group& parent, float width, float height);
/// The standard dark panel.
BackColorPanel& creaBackColor3(Group& parent, float width, float height);
/// The black panel of rows and tiles.
BackColorPanel& creaBackColor4(Group& parent, float width, float height);

}  // namespace kit
