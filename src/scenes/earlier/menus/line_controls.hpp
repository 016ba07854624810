#pragma once

#include <functional>

#include "kit/base.hpp"
#include "scenes/earlier/menus/color_panel.hpp"
#include "scenes/earlier/menus/swell_buttons.hpp"

namespace scenes {

/// The older editor's line controls: a back button, a card for each of the two line patterns and
/// the lines' colour panel. They wait off the screen until the editor brings them in.
class LineControls : public engine::Group {
public:
    /// `colour` is the lines', which the panel sets; `closed` hears the back button.
    LineControls(Group& parent, const SwellButtons& buttons, engine::Rect& lines, Triple& colour,
                 std::function<void()> closed);

    void open();
    void close();

private:
    const float _W;
    const float _H;
    std::function<void()> closed_;
    kit::Image* back_ = nullptr;
    ColorPanel* panel_ = nullptr;
    /// The two pattern cards, each in a holder that sets its size.
    Group* mask1_button_ = nullptr;
    Group* mask2_button_ = nullptr;
};

}  // namespace scenes
