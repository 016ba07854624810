// Shows one black frame in an OpenGL window. With "textured" it draws one small texture too; with
// "present" it goes on presenting black frames at 60 Hz until it is ended.

#include <cstdlib>
#include <string_view>

#include <SDL.h>

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    SDL_Renderer* const renderer =
        SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, 1136, 640, 0), -1, 0);
    if (!renderer) return EXIT_FAILURE;

    SDL_RenderClear(renderer);
    if (mode == "textured") {
        SDL_Texture* const dot =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 2, 2);
        SDL_RenderCopy(renderer, dot, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer);
    for (bool open = mode == "present"; open;) {
        for (SDL_Event event; SDL_PollEvent(&event);) open = open && event.type != SDL_QUIT;
        SDL_Delay(16);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    SDL_Quit();
    return EXIT_SUCCESS;
}
