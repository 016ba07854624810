#include "play/goal_rig.hpp"

#include <array>

#include <fmt/core.h>

#include "engine/runtime.hpp"

namespace play {
namespace {

/// Which picture each frame shows: the layer itself, or its frame "_1" or "_2".
constexpr std::array<int, 13> kFrames{0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 0};

}  // namespace

GoalLayer::GoalLayer(engine::Group& parent, std::string stem, int number, bool animated)
    : Image(parent, fmt::format("ambience/{}_{}.png", stem, number),
            parent.runtime().screen().width, parent.runtime().screen().height),
      base_(fmt::format("ambience/{}_{}", stem, number)),
      animated_(animated) {
    setPosition(parent.runtime().screen().width / 2, parent.runtime().screen().height / 2);
}

void GoalLayer::play() {
    if (!animated_) return;
    // A new handle alone would leave the last playing on, and both would step the frames.
    playing_.cancel();
    next_ = 0;
    playing_ = onFrame([this](engine::Frame) {
        setPicture(frame(kFrames.at(static_cast<std::size_t>(next_))));
        if (++next_ == static_cast<int>(kFrames.size())) playing_.cancel();
    });
}

std::string GoalLayer::frame(int index) const {
    return index == 0 ? base_ + ".png" : fmt::format("{}_{}.png", base_, index);
}

}  // namespace play
