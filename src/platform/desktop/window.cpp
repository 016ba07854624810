/*
 * Opens an SDL window with its renderer and turns a failure of either, or of the video subsystem,
 * into a std::runtime_error. The subsystem, the window and the renderer are members built in that
 * order and destroyed in reverse, so each outlives what depends on it. The window stays hidden
 * until the constructor has dealt with its icon.
 */
#include "platform/desktop/window.hpp"

#include <stdexcept>
#include <string_view>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include "platform/graphics/render_hints.hpp"

namespace platform {

namespace {

[[noreturn]] void fail(std::string_view reason) {
    throw std::runtime_error(fmt::format("cannot open a window: {}", reason));
}

SDL_Window* createWindow(const WindowOptions& options) {
    SDL_Rect area{0, 0, static_cast<int>(options.size.width),
                  static_cast<int>(options.size.height)};
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (options.fullscreen) {
        // The switch takes a while, and the content area is fixed from the first size.
        SDL_GetDisplayBounds(0, &area);
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, area.w, area.h, flags);
    if (!window) fail(SDL_GetError());
    return window;
}

SDL_Renderer* createRenderer(SDL_Window* window) {
    // -1 takes the first driver that supports the flags; with vsync, presenting waits for the
    // display.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) fail(SDL_GetError());
    return renderer;
}

// At least 1 each way, so that callers can divide by a size even when SDL reports 0.
engine::Size toSize(int width, int height) {
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

}  // namespace

// The hints are set before the subsystem starts, so that they hold from the beginning.
Window::Video::Video() {
    // A finger must not also be a mouse, nor the other way round.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    setRenderHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail(SDL_GetError());

    // Without a display SDL falls back to a window that nobody can see or close.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") &&
        !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // An object whose constructor throws gets no destructor call, so the subsystem is shut
        // down by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        fail("there is no display");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options)
    : title_(options.title),
      window_(createWindow(options)),
      renderer_(createRenderer(window_.get())) {
    // An icon that cannot be loaded is left out, and the window opens all the same.
    if (const SdlHandle<SDL_Surface> icon{IMG_Load(options.icon.c_str())}) {
        SDL_SetWindowIcon(window_.get(), icon.get());
    }
    SDL_ShowWindow(window_.get());
}

engine::Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return toSize(width, height);
}

engine::Size Window::pixels() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return toSize(width, height);
}

void Window::setBadgeNumber(int number) {
    // The title is touched only when the number changes: 3 adds " (3)", and 0 or less brings back
    // the bare title.
    if (std::exchange(badgeNumber_, number) == number) return;
    const std::string title = number > 0 ? fmt::format("{} ({})", title_, number) : title_;
    SDL_SetWindowTitle(window_.get(), title.c_str());
}

}  // namespace platform
