// Preloaded into a program, so that it can be measured as it is. It prints the program's peak
// memory in kB at its end; with PROBE_FIRST_FRAME set, it ends it once a frame has been drawn.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <SDL.h>
#include <dlfcn.h>

namespace {

// Not getrusage, whose peak a program inherits from the one that started it.
[[gnu::destructor]] void printPeakMemory() {
    std::FILE* const status = std::fopen("/proc/self/status", "r");
    if (!status) return;
    for (char line[256]; std::fgets(line, sizeof line, status);) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) std::fputs(line + 6, stdout);
    }
    std::fclose(status);
    std::fflush(stdout);
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    if (!std::getenv("PROBE_FIRST_FRAME")) return;
    printPeakMemory();
    std::_Exit(EXIT_SUCCESS);
}
