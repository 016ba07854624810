#pragma once

#include <functional>
#include <string>

#include "kit/level/fixed_group.hpp"
#include "kit/panel.hpp"
#include "kit/texts.hpp"
#include "play/pause_panel.hpp"

namespace scenes {

/// The end of an arcade game with lives: its figures, a badge for a new record, and the way out.
class ArcadeEndPanel : public kit::FixedGroup {
public:
    struct Figures {
        long long record = 0;
        int goals = 0;
        int points = 0;
    };

    ArcadeEndPanel(Group& parent, const std::string& title, const Figures& figures);

    /// Comes out of a point in the middle of the screen; `onOpen` runs once it has.
    void expand(std::function<void()> onOpen);

    kit::BackColorPanel& background3;
    play::Destination rec_ok;
    play::Destination menu;
    play::Destination retry;
};

}  // namespace scenes
