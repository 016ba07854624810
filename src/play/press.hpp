#pragma once

#include <functional>
#include <vector>

#include "play/touch_tracker.hpp"

namespace play {

/// The kicking scenes' own buttons: a finger that goes down on one swells it to 1.2 in 100 ms, and
/// its release on the button acts. They neither click nor wait for a layer; the listener goes
/// with its subscription.
[[nodiscard]] Subscription pressToAct(TouchTracker& tracker, Node& control,
                                      std::function<void()> action);

/// Ends every listener of the list and empties it; dropping the handles alone would leave them on.
void cancelAll(std::vector<Subscription>& subscriptions);

/// Swells and shrinks back, 100 ms each way.
Tween pulse(Node& control);

}  // namespace play
