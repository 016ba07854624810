#pragma once

#include "platform/desktop/event_times.hpp"
#include "platform/desktop/input.hpp"
#include "platform/desktop/window.hpp"

namespace platform {

/// Translates SDL's events for `Input`.
class WindowEvents {
public:
    /// What the loop has to act on.
    struct News {
        bool closed = false;
        bool needsPainting = false;
        bool texturesLost = false;
    };

    WindowEvents(const Window& window, engine::Size content, Input& input)
        : window_(window), content_(content), input_(input) {}

    /// Handles all that are waiting. The wheel counts only when it `pinches`.
    News pump(bool pinches);

private:
    void onPointer(const SDL_Event& event);
    void onFinger(const SDL_Event& event);
    void onKey(const SDL_Event& event);
    void onWindow(const SDL_Event& event, News& news);
    /// `fraction` is of the window's width and height.
    Report report(engine::Vec2 fraction, std::uint32_t time) const;
    Report mouseReport(int x, int y, std::uint32_t time) const;

    const Window& window_;
    engine::Size content_;
    Input& input_;
    EventTimes eventTimes_;
};

}  // namespace platform
