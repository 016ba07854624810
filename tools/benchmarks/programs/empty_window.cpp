// Shows one black frame in an OpenGL window. Given any argument, it draws one small texture too.

#include <cstdlib>

#include <SDL.h>

int main(int argc, char** /*argv*/) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    SDL_Renderer* const renderer =
        SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, 1136, 640, 0), -1, 0);
    if (!renderer) return EXIT_FAILURE;

    SDL_RenderClear(renderer);
    if (argc > 1) {
        SDL_Texture* const dot =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 2, 2);
        SDL_RenderCopy(renderer, dot, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer);
    SDL_Quit();
    return EXIT_SUCCESS;
}
