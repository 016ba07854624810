/*
 * Schedules one timed exit, moving the target's name into the callback because the parameter dies
 * with the constructor.
 */
#include "scenes/earlier/time/time_retry.hpp"

namespace scenes {

using namespace std::chrono_literals;

TimeRetry::TimeRetry(Group& view, game::Game& game, std::string target)
    : Scene(view, game), exit_(*this) {
    after(300ms, [this, target = std::move(target)] { exit_.leave(target, 100ms); });
}

}  // namespace scenes
