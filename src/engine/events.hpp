#pragma once

#include "engine/geometry.hpp"
#include "engine/time.hpp"

namespace engine {

using TouchId = int;

struct Touch {
    enum class Phase { Began, Moved, Ended, Cancelled };

    Phase phase = Phase::Began;
    TouchId id = 0;
    /// On the screen, in content units.
    Vec2 position;
    /// When the finger was there. Only the differences between touches mean anything.
    Millis time{};

    bool began() const { return phase == Phase::Began; }
    bool moved() const { return phase == Phase::Moved; }
    /// Ended or cancelled.
    bool lifted() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

enum class Key { Back, Menu };

struct KeyEvent {
    Key key = Key::Back;
    bool released = false;
};

enum class SystemEvent { Suspend, Resume, Exit };

struct Frame {
    /// Since the run began.
    Millis time{};
};

}  // namespace engine
