#pragma once

#include <functional>
#include <string>

#include "kit/scene.hpp"
#include "kit/texts.hpp"

namespace kit {

/// How dark the screen behind a popup goes: the alpha of its black cover once it is in.
struct Dim {
    float alpha;
};

/// A panel over a dimmed screen. Build one inside `Scene::openPopup`.
class PopUp : public Group {
public:
    /// Where the panel drops to as it closes.
    enum class Exit { BelowCentre, OffScreen };

    /// Most popups dim the screen this much.
    static constexpr Dim kDim{210.0F / 255};

    explicit PopUp(Group& parent, Scene& scene, Dim dim = kDim);

    Scene& scene;
    Rect& back_black;
    /// The panel: laid out from its top-left corner, and centred on the screen.
    Gruppo& popG;

    /// Puts a title and the gold rule below it at the top of a panel of this width.
    TextObject& addTitle(const std::string& title, float width);
    /// Puts the standard dark panel behind whatever `popG` holds.
    void addBack(float width, float height);
    /// Makes a control of the panel close the popup.
    void closesWith(Node& control, Exit exit = Exit::BelowCentre);

    /// Slides out and goes; then `onGone` runs, and the scene's `controlloPopup`.
    void close(Exit exit, std::function<void()> onGone = {});

private:
    friend class Scene;

    Tween moveIn();
    Tween moveAway();
    Tween dropTo(float y);
};

/// A title, a message and "Ok".
PopUp& creaSemplicePopup(Scene& scene, const std::string& title, const std::string& message);

}  // namespace kit
