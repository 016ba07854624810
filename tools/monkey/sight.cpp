/*
 * Finds what a finger could usefully touch right now. The scene tree is walked from the stage down
 * for the visible parts of controls, parents before children, and the physics bodies are searched
 * for a ball. `LeastTapped` chooses among controls by how often it chose each place before.
 */
#include "monkey/sight.hpp"

namespace monkey {
namespace {

using engine::Box;

void collectControls(const engine::Node& node, const Box& clip, std::vector<Box>& found) {
    if (node.alpha() <= 0) return;
    // Narrowing the clip at each level keeps a child within its parents: on a screen 800 wide, a
    // control from 700 to 900 counts as 700 to 800.
    const Box visible = node.screenBox().intersected(clip);
    if (visible.width() <= 0 || visible.height() <= 0) return;
    if (node.hearsTouches()) found.push_back(visible);
    if (const auto* group = dynamic_cast<const engine::Group*>(&node)) {
        for (const auto& child : group->children()) collectControls(*child, visible, found);
    }
}

}  // namespace

Box wholeScreen(const engine::Runtime& runtime) {
    return {0, 0, runtime.screen().width, runtime.screen().height};
}

std::vector<Box> controlsOnScreen(engine::Runtime& runtime) {
    std::vector<Box> found;
    collectControls(runtime.stage(), wholeScreen(runtime), found);
    return found;
}

engine::Vec2 LeastTapped::pick(const std::vector<Box>& controls) {
    const auto timesTapped = [this](const Box& control) {
        const auto found = taps_.find({control.centre().x, control.centre().y});
        return found == taps_.end() ? 0 : found->second;
    };
    // Needs at least one control. The walk starts at the end of the list and compares strictly, so
    // a tie goes to the later one: counts of 1, 0 and 0 give the third.
    const Box* chosen = &controls.back();
    for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
        if (timesTapped(*control) < timesTapped(*chosen)) chosen = &*control;
    }
    const engine::Vec2 centre = chosen->centre();
    ++taps_[{centre.x, centre.y}];
    return centre;
}

// Gives the first ball that fits, in the order of the bodies, and null when none does or the
// physics is stopped.
const kit::Ball* kickableBall(engine::Runtime& runtime) {
    if (!runtime.physics().running()) return nullptr;
    for (const auto& body : runtime.physics().bodies()) {
        const auto* ball = dynamic_cast<const kit::Ball*>(&body->node());
        if (!ball || body->type() != engine::BodyType::Dynamic) continue;
        const bool spent = ball->bandSparato || ball->sensor_band || ball->band_guanto;
        if (!spent && wholeScreen(runtime).contains(ball->position())) return ball;
    }
    return nullptr;
}

}  // namespace monkey
