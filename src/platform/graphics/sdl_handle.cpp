/*
 * Each overload passes its pointer to the SDL function that destroys that kind of object, so the
 * pointer's type alone picks the right one.
 */
#include "platform/graphics/sdl_handle.hpp"

#include <SDL.h>

namespace platform {

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

}  // namespace platform
