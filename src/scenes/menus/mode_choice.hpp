#pragma once

#include "kit/counter_badge.hpp"
#include "kit/menus/mode_buttons.hpp"
#include "kit/scene.hpp"

namespace scenes {

/// The two mode buttons, the badge and the login cover, each in its resting place.
struct ModeButtons {
    ModeButtons(engine::Group& parent, const data::TestiMenu& texts, int challenges);

    kit::ModeButton& level_arcade;
    kit::ModeButton& level_tournament;
    kit::CounterBadge& noti;
    kit::Gruppo& copri_tournament;
};

/// Queues the card that explains the two modes, unless it has been tapped away before.
void queueModeCard(kit::Scene& scene);

}  // namespace scenes
