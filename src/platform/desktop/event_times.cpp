/*
 * Gives mouse and finger events the X server's time stamps. The constructor installs an event
 * filter and switches on SDL's window system messages; the filter keeps the time of each such
 * message that has one, and the pointer events that follow take it.
 */
#include "platform/desktop/event_times.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#ifdef SDL_VIDEO_DRIVER_X11
#include <X11/extensions/XInput2.h>
#endif

namespace platform {

namespace {

std::optional<std::uint32_t> timeOf([[maybe_unused]] const SDL_SysWMmsg& message) {
#ifdef SDL_VIDEO_DRIVER_X11
    if (message.subsystem != SDL_SYSWM_X11) return {};
    const XEvent& event = message.msg.x11.event;
    switch (event.type) {
        case MotionNotify: return event.xmotion.time;
        case ButtonPress:
        case ButtonRelease: return event.xbutton.time;
        case EnterNotify:
        case LeaveNotify: return event.xcrossing.time;
        case GenericEvent:
            // SDL asks for the input extension's events only, and they all begin alike.
            if (const void* data = event.xcookie.data)
                return static_cast<const XIEvent*>(data)->time;
    }
#endif
    return {};
}

}  // namespace

EventTimes::EventTimes() {
    // The filter goes in before the messages are enabled and leaves after they are disabled, so
    // they don't pile up in the queue.
    SDL_SetEventFilter(filter, this);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

EventTimes::~EventTimes() {
    SDL_EventState(SDL_SYSWMEVENT, SDL_IGNORE);
    SDL_SetEventFilter(nullptr, nullptr);
}

int EventTimes::filter(void* self, SDL_Event* event) {
    auto& serverTime = static_cast<EventTimes*>(self)->serverTime_;
    switch (event->type) {
        case SDL_SYSWMEVENT:
            // It comes just ahead of the events that SDL makes of it.
            if (const auto time = timeOf(*event->syswm.msg)) serverTime = time;
            // Zero drops the message, which has served its purpose; other events return 1 and
            // stay.
            return 0;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_FINGERMOTION:
        case SDL_FINGERDOWN:
        // Until a time has been read, SDL's own stamp stays.
        case SDL_FINGERUP: event->common.timestamp = serverTime.value_or(event->common.timestamp);
    }
    return 1;
}

}  // namespace platform
