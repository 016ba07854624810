#pragma once

#include <optional>
#include <string>

#include "kit/scene.hpp"

namespace scenes {

/// The ambience chooser: one full-screen page per ambience of the catalogue, paged by dragging.
/// Choosing an unlocked one is the way out; with none unlocked, a back control leads to "menu".
class ThemeSelect : public kit::Scene {
public:
    ThemeSelect(Group& view, game::Game& game);

private:
    struct Choice {
        int id = 0;
        bool anim = false;
    };

    void buildPage(const data::AmbienceEntry& row);
    void armSelect(kit::Image& select, Choice choice);
    void onStrip(const engine::Touch& touch);
    void dragBy(float dx);
    void onSelect(const engine::Touch& touch);
    void scaleSelect(float scale);
    void snap();
    void choose(Choice choice);
    void offerWayBack();
    void leave(const std::string& scene);

    Group& total_g_;
    int pages_ = 0;
    /// The last drag step was a resisted one past an end.
    bool bandFine_ = false;
    std::optional<engine::TouchId> driver_;
    float lastX_ = 0;
    bool dragging_ = false;
    engine::Tween snap_;

    kit::Image* pressed_ = nullptr;
    Choice pressedChoice_;
    float scalingTo_ = 1;
    engine::Tween scaling_;

    engine::Subscription screenTouch_;
    engine::Subscription backKey_;
    bool leaving_ = false;
};

}  // namespace scenes
