#include "platform/graphics/offscreen.hpp"

#include <stdexcept>
#include <string>

#include <SDL.h>

#include "platform/graphics/render_hints.hpp"

namespace platform {
namespace {

[[noreturn]] void fail() {
    throw std::runtime_error(std::string("cannot draw off the screen: ") + SDL_GetError());
}

}  // namespace

Offscreen::Video::Video() {
    // A benchmark measures what a player's window costs, which the offscreen driver overstates.
    if (!SDL_getenv("FENNIMAX_DRAW_IN_WINDOW")) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    // There is no event loop here that would hear of an interrupt.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Or the driver would write into the user's home.
    SDL_setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    setRenderHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail();
}

Offscreen::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Offscreen::Offscreen(engine::Size pixels, Driver driver)
    : window_(SDL_CreateWindow("", 0, 0, static_cast<int>(pixels.width),
                               static_cast<int>(pixels.height), 0)) {
    if (!window_) fail();
    const Uint32 flags = driver == Driver::Software ? SDL_RENDERER_SOFTWARE : 0;
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, flags));
    if (!renderer_) fail();
}

void Offscreen::finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    Pixel pixel;
    SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

Bitmap Offscreen::capture() {
    SDL_Rect whole{};
    SDL_GetRendererOutputSize(renderer_.get(), &whole.w, &whole.h);
    Bitmap bitmap(whole.w, whole.h);
    if (SDL_RenderReadPixels(renderer_.get(), &whole, SDL_PIXELFORMAT_RGBA32,
                             bitmap.pixels().data(), whole.w * 4) != 0) {
        fail();
    }
    for (Pixel& pixel : bitmap.pixels()) pixel.a = 255;
    return bitmap;
}

}  // namespace platform
