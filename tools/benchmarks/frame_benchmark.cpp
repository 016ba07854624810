/*
 * Measures how long the game takes to draw a frame in its heavier scenes, relative to plain SDL
 * drawing. Each benchmark prepares a veteran and a scene, then hands compareFrames() a step that
 * moves the scene on between frames. Only the drawing is timed, never the step. Where a scene
 * could fall quiet and make the figures meaningless, its state is checked after the run.
 */
#include <cmath>
#include <functional>

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include "benchmarks/busy_level.hpp"
#include "benchmarks/samples.hpp"
#include "platform/graphics/offscreen.hpp"
#include "tests/support/veteran.hpp"

namespace bench {
namespace {

using namespace std::chrono_literals;

/// One full-screen picture and 150 sprites, drawn by SDL alone.
class BareFrame {
public:
    void draw() {
        constexpr int kSide = 64;
        SDL_Renderer* const renderer = &offscreen_.renderer();
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture_.get(), nullptr, nullptr);
        for (int i = 0; i < 150; ++i) {
            // Lays out 15 columns and 10 rows: sprite 149 lands at x = 1050, y = 576, and its
            // lower edge at 640.
            const SDL_Rect place{i % 15 * 75, i / 15 * kSide, kSide, kSide};
            SDL_RenderCopy(renderer, sprite_.get(), nullptr, &place);
        }
        offscreen_.finish();
    }

private:
    platform::SdlHandle<SDL_Texture> load(const char* file) {
        const auto path = playtest::builtAssets() / "pictures/themes" / file;
        platform::SdlHandle<SDL_Texture> texture(
            IMG_LoadTexture(&offscreen_.renderer(), path.c_str()));
        // Without this a missing picture would make the bare frame cheaper and the ratio wrong.
        if (!texture) throw std::runtime_error(SDL_GetError());
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        return texture;
    }

    // Must stay before the textures: load() uses its renderer, and they have to be destroyed
    // before it.
    platform::Offscreen offscreen_{playtest::Options{}.size};
    platform::SdlHandle<SDL_Texture> picture_ = load("background_1@2x.png");
    platform::SdlHandle<SDL_Texture> sprite_ = load("ball_1@2x.png");
};

/// The game's frames and the bare ones take turns, so that a busy machine slows both alike.
void compareFrames(benchmark::State& state, playtest::Session& session,
                   const std::function<void()>& step) {
    // Made once per run, so loading its pictures is not part of any sample.
    BareFrame bareFrame;
    Samples game;
    Samples bare;
    // A software driver compiles its shaders in the first frames.
    for (int i = 0; i < 10; ++i) {
        step();
        session.draw();
        bareFrame.draw();
    }
    for ([[maybe_unused]] auto turn : state) {
        step();
        // The manual time is that of the game's draw alone. The step before it and the bare frame
        // after it go unreported, though they lengthen the run.
        state.SetIterationTime(game.time([&] { session.draw(); }));
        bare.time([&] { bareFrame.draw(); });
    }
    // The ratios say more than the times across machines: 6 ms against a bare 4 ms gives 1.5.
    state.counters = {{"median", game.median()},
                      {"worst", game.worst()},
                      {"bare", bare.median()},
                      {"ratio", game.median() / bare.median()},
                      {"cpu_ratio", game.cpu() / bare.cpu()},
                      {"draw_calls", static_cast<double>(session.renderStats().drawCalls)}};
}

void levelFrame(benchmark::State& state) {
    support::Veteran player(2);
    BusyLevel level(player.session());
    compareFrames(state, player.session(), [&] { level.step(); });
    // A ball that no longer burns means a lighter scene, so the result is thrown out instead of
    // looking like a gain.
    if (!level.burning()) state.SkipWithError("the ball was not burning");
}

/// Two fingers open and close over the whole range of the zoom.
void mapPinchFrame(benchmark::State& state) {
    support::Veteran player(2);
    playtest::Session& session = player.session();
    player.enter("mappa");
    session.wait(2s);

    const engine::Vec2 centre{284, 290};
    session.down(centre - engine::Vec2{60, 0}, 1);
    session.down(centre + engine::Vec2{60, 0}, 2);
    float phase = 0;
    compareFrames(state, session, [&] {
        // The reach runs from 42 to 120, so the fingers are between 84 and 240 apart. They mirror
        // each other, which keeps the middle of the pinch in place.
        const engine::Vec2 reach{81 + 39 * std::sin(phase += 0.05F), 0};
        session.move(centre - reach, 1);
        session.move(centre + reach, 2);
        session.wait(engine::kStep);
    });
}

void hubFrame(benchmark::State& state) {
    // He and 49 friends, to fill the scene. The three seconds keep its entrance out of the
    // samples.
    support::Veteran player(50);
    player.enter("prova_facebook3");
    player.session().wait(3s);
    compareFrames(state, player.session(), [&] { player.session().wait(engine::kStep); });
}

/// A time game in play: its full-screen layers, the ball coming in and the clock.
void timeFrame(benchmark::State& state) {
    support::Veteran player(2);
    playtest::Session& session = player.session();
    session.enter("level_time");
    session.tap({100, 200});
    session.wait(500ms);
    compareFrames(state, session, [&] { session.wait(engine::kStep); });
}

/// A points arcade game in play: every layer, a finger drawing its stripes, and a ball kept in
/// flight so that the game never ends.
void pointsArcadeFrame(benchmark::State& state) {
    support::Veteran player(2);
    playtest::Session& session = player.session();
    session.enter("level_arcade_points");
    session.wait(500ms);
    session.down({60, 60});
    float phase = 0;
    compareFrames(state, session, [&] {
        phase += 0.2F;
        session.move({120 + 60 * std::sin(phase), 60 + 30 * std::cos(phase)});
        for (const auto& body : session.runtime().physics().bodies()) {
            // Only a ball that has come to x = 400 or beyond is sent back to 150 and thrown again.
            // Up to there it flies by the game's own physics.
            if (body->myName() != "ball" || body->node().x() < 400) continue;
            body->node().setPosition({150, 120});
            body->setVelocity({250, -150});
        }
        session.wait(engine::kStep);
    });
    if (!session.runtime().physics().running()) state.SkipWithError("the game ended");
}

void asFrames(benchmark::internal::Benchmark* frames) {
    // 378 turns hold 21 whole rounds of the 18-step level, and almost exactly three pinches of the
    // map and twelve circles of the arcade finger. Another count would weigh some phases more than
    // others.
    frames->UseManualTime()->Iterations(378)->Unit(benchmark::kMillisecond);
}
BENCHMARK(levelFrame)->Apply(asFrames);
BENCHMARK(mapPinchFrame)->Apply(asFrames);
BENCHMARK(hubFrame)->Apply(asFrames);
BENCHMARK(timeFrame)->Apply(asFrames);
BENCHMARK(pointsArcadeFrame)->Apply(asFrames);

}  // namespace
}  // namespace bench
