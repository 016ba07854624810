/*
 * Plays strokes over time: `begin` puts a finger down, and each `advance` moves it on until its
 * last step lifts or cancels it.
 */
#include "monkey/hands.hpp"

namespace monkey {

void Hands::begin(playtest::Session& session, const Stroke& stroke) {
    engine::TouchId id = playtest::kFirstFinger;
    while (fingers_.contains(id)) ++id;
    fingers_[id] = {stroke};
    session.down(stroke.from, id);
}

void Hands::advance(playtest::Session& session) {
    for (auto& [id, finger] : fingers_) {
        const auto& [from, to, steps, cancelled] = finger.stroke;
        // A stroke of 90 units in 3 steps reaches 30, 60 and 90; `steps` must be at least 1.
        const float share = static_cast<float>(++finger.stepsDone) / static_cast<float>(steps);
        if (from != to) session.move(from + (to - from) * share, id);
        if (finger.stepsDone == steps) cancelled ? session.cancel(to, id) : session.up(to, id);
    }
    std::erase_if(fingers_, [](const auto& entry) {
        return entry.second.stepsDone == entry.second.stroke.steps;
    });
}

}  // namespace monkey
