#include "platform/graphics/render_hints.hpp"

#include <SDL.h>

namespace platform {

void setRenderHints() {
    // SDL's OpenGL shaders draw nothing that the fixed pipeline does not draw the same, and a
    // driver that compiles on the processor spends some 35 ms of a launch on them.
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
}

}  // namespace platform
