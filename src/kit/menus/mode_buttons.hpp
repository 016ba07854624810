#pragma once

#include <string>

#include "kit/menus/plate.hpp"

namespace kit {

/// One of the two large buttons of the mode choice, still without its label.
class ModeButton : public Plate {
public:
    static constexpr Size kSize{160, 120};

    explicit ModeButton(Group& parent);

    /// Shows the social network's icon, the sign of being logged in: at once, or with a hop.
    void showFace() { face_.setAlpha(1); }
    void popFace();

private:
    Image& face_;
};

ModeButton& creaTastoLivelli(Group& parent, const std::string& label);
/// The label's first word stands on a small line of its own.
ModeButton& creaTastoLivelli2(Group& parent, const std::string& label);
/// The login cover.
Gruppo& creaTastoLivelli3(Group& parent, const std::string& label);

}  // namespace kit
