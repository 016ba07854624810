#pragma once

#include <filesystem>
#include <string>

#include "engine/geometry.hpp"
#include "platform/graphics/sdl_handle.hpp"

namespace platform {

struct WindowOptions {
    std::string title;
    std::filesystem::path icon;
    engine::Size size;
    bool fullscreen = false;
};

/// A resizable window and its renderer.
class Window {
public:
    /// Throws std::runtime_error when there is no display to open it on.
    explicit Window(const WindowOptions& options);

    SDL_Renderer& renderer() const { return *renderer_; }
    /// In the units of mouse events, which on a dense display are larger than pixels.
    engine::Size size() const;
    engine::Size pixels() const;

    /// Shows a number above 0 in the title.
    void setBadgeNumber(int number);

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video_;
    std::string title_;
    int badgeNumber_ = 0;
    SdlHandle<SDL_Window> window_;
    SdlHandle<SDL_Renderer> renderer_;
};

}  // namespace platform
