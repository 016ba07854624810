#pragma once

#include <functional>

#include "engine/node.hpp"

namespace scenes {

/// How a button of the older editor answers its touch.
enum class Press { OnRelease, TwiceOnRelease, OnDown };

/// The older editor's buttons: each swells while pressed, with its highlight, and acts as its
/// `Press` says. They take any touch, with no one button holding the others off, and all fall
/// deaf once the editor leaves.
class SwellButtons {
public:
    explicit SwellButtons(const bool& leaving) : leaving_(leaving) {}

    void arm(engine::Node& control, Press press, std::function<void()> action,
             engine::Node* highlight = nullptr) const;

private:
    const bool& leaving_;
};

}  // namespace scenes
