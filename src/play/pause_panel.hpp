#pragma once

#include "kit/panel.hpp"
#include "kit/scene.hpp"

namespace play {

/// A node's place once it has come in.
struct Destination {
    engine::Node& node;
    engine::Vec2 dest;
};

/// The pause panel of a kicking scene, on a panel of the scene's choice.
struct ArcadePausePanel {
    using PanelMaker = kit::BackColorPanel& (*)(engine::Group&, float, float);

    ArcadePausePanel(kit::Scene& scene, PanelMaker panel);

    engine::Group& group;
    engine::Rect& background1;
    kit::BackColorPanel& background;
    Destination retry;
    Destination resume;
    Destination menu;
};

}  // namespace play
