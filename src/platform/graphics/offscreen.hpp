#pragma once

#include "platform/graphics/bitmap.hpp"
#include "platform/graphics/sdl_handle.hpp"

namespace platform {

/// Something to draw on that needs no display.
class Offscreen {
public:
    enum class Driver { BestAvailable, Software };

    /// Throws std::runtime_error when there is no renderer at all.
    Offscreen(engine::Size pixels, Driver driver = Driver::BestAvailable);

    SDL_Renderer& renderer() { return *renderer_; }
    /// Waits until the driver has drawn all that it was given.
    void finish();
    /// What was drawn last.
    Bitmap capture();

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video_;
    SdlHandle<SDL_Window> window_;
    SdlHandle<SDL_Renderer> renderer_;
};

}  // namespace platform
