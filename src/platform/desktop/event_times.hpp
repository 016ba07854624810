#pragma once

#include <cstdint>
#include <optional>

union SDL_Event;

namespace platform {

/// While it lives, pointer events carry the time at which the X server saw them. SDL's own stamp is
/// the time it fetched them, which is up to a frame later and the same for a whole batch; under
/// other window systems that is all there is.
class EventTimes {
public:
    EventTimes();
    EventTimes(const EventTimes&) = delete;
    EventTimes& operator=(const EventTimes&) = delete;
    ~EventTimes();

private:
    static int filter(void* self, SDL_Event* event);

    std::optional<std::uint32_t> serverTime_;
};

}  // namespace platform
