#pragma once

#include <functional>
#include <stdexcept>

#include "playtest/session.hpp"

namespace monkey {

/// The splash is the longest wait that the game means.
inline constexpr engine::Millis kLongestWait = std::chrono::seconds(12);

class DeadEnd : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// With no finger down: waits for the game to come to rest, closes its dialogs, cards and popups,
/// and tries the map or the ball. Throws DeadEnd unless all that works. `step` runs one step.
void requireNoDeadEnd(playtest::Session& session, const std::function<void()>& step);

}  // namespace monkey
