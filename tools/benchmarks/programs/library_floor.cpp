// What the game's libraries cost before the game does anything: the empty window draws one
// texture, then writes a word, plays a sound, reads a picture and fills a database, once each,
// with the game's own font, sound and icon. The tour can be no smaller than this.

#include <cstdlib>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <sqlite3.h>

namespace {

void draw(SDL_Renderer& renderer, SDL_Surface* surface) {
    SDL_Texture* const texture = SDL_CreateTextureFromSurface(&renderer, surface);
    SDL_RenderCopy(&renderer, texture, nullptr, nullptr);
    SDL_FreeSurface(surface);
}

bool write(SDL_Renderer& renderer) {
    TTF_Font* const font =
        TTF_Init() == 0 ? TTF_OpenFont(ASSETS "/fonts/myCooper.otf", 22) : nullptr;
    if (!font) return false;
    draw(renderer, TTF_RenderUTF8_Blended(font, "Fennimax", {255, 255, 255, 255}));
    return true;
}

bool play() {
    constexpr int kRate = 44'100;
    constexpr int kBufferSamples = 1024;
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) return false;
    Mix_Chunk* const kick = Mix_LoadWAV(ASSETS "/sounds/ball_sound.mp3");
    return kick && Mix_PlayChannel(-1, kick, 0) >= 0;
}

bool store() {
    sqlite3* db = nullptr;
    return sqlite3_open(":memory:", &db) == SQLITE_OK &&
           sqlite3_exec(db, "create table t(a); insert into t values (1);", nullptr, nullptr,
                        nullptr) == SQLITE_OK;
}

}  // namespace

int main() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return EXIT_FAILURE;
    SDL_Renderer* const renderer =
        SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, 1136, 640, 0), -1, 0);
    if (!renderer) return EXIT_FAILURE;

    SDL_RenderClear(renderer);
    SDL_Surface* const icon = IMG_Load(ASSETS "/icon.png");
    if (!icon) return EXIT_FAILURE;
    draw(*renderer, icon);
    if (!write(*renderer) || !play() || !store()) return EXIT_FAILURE;
    SDL_RenderPresent(renderer);
    SDL_Quit();
    return EXIT_SUCCESS;
}
