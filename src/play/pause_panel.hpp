#pragma once

#include "engine/tween.hpp"
#include "kit/destination.hpp"
#include "kit/panel.hpp"
#include "kit/scene.hpp"

namespace play {

using kit::Destination;

/// Where the pause panel's buttons stand, and what lies behind it.
struct PausePanelLayout {
    /// Of retry and resume, either side of the menu button.
    float buttonGap = 95;
    /// The backdrop darkens the whole screen when it fades in, rather than only catching touches.
    bool darkBackdrop = false;
};

/// The pause panel of a kicking scene, on a panel of the scene's choice.
struct ArcadePausePanel {
    using PanelMaker = kit::BackColorPanel& (*)(engine::Group&, float, float);

    ArcadePausePanel(kit::Scene& scene, PanelMaker panel, PausePanelLayout layout = {});

    /// Menu, retry and resume come to their places in 200 ms; the tween is resume's.
    engine::Tween bringButtonsIn();
    /// They go back the ways they came, in 100 ms.
    void sendButtonsAway();

    engine::Group& group;
    engine::Rect& background1;
    kit::BackColorPanel& background;
    Destination retry;
    Destination resume;
    Destination menu;
};

}  // namespace play
