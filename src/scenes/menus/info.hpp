#pragma once

#include "kit/back_button.hpp"
#include "kit/curtain.hpp"
#include "kit/panel.hpp"

namespace scenes {

/// "info": the credits, rising without end unless a finger holds them.
class Info : public kit::Scene {
public:
    Info(engine::Group& view, game::Game& game);

private:
    kit::Gruppo& buildColumn();
    void scroll();
    void drag(const engine::Touch& touch);
    void leave();

    kit::Curtain& background2_;
    kit::BackColorPanel& rec_;
    kit::BackButton& back_;
    kit::Gruppo& image_;
    engine::Subscription scrolling_;
    /// The finger that holds the column, or held it last.
    engine::Touch finger_;
};

}  // namespace scenes
