/*
 * Starts a run of the game and ends its splash. The scenes get their names and the recovery from a
 * failed one is set up before the splash appears, so that both are ready for the first change of
 * scene. The splash's own end and an early `enter` leave through the same method.
 */
#include "startup/app.hpp"

#include "engine/services/game_network.hpp"
#include "startup/scene_net.hpp"
#include "startup/scene_table.hpp"
#include "startup/splash.hpp"

namespace startup {

App::App(const engine::Services& services, engine::Size content, game::Settings settings,
         std::uint64_t seed, std::optional<data::Database> opened)
    : runtime_(services, content, seed), game_(runtime_, std::move(settings), std::move(opened)) {
    defineScenes(game_);
    spreadSceneNet(game_);
    startGameService();
    splash_ = runtime_.stage().add<Splash>(game_, [this] { endSplash("menu"); });
    // The splash was added to the stage after the overlay was made, so the overlay has to be
    // raised above it.
    game_.loading.toFront();
    registerForPush();
}

App::~App() {
    // Scenes refer to the game, which goes before the runtime does.
    runtime_.shutDown();
}

void App::enter(const std::string& scene, const LoadingFields& fields) {
    // Asked for first, so that an unknown name changes nothing.
    runtime_.scenes().change(scene);
    fill(game_.loading, fields);
    endSplash(scene);
    runtime_.tweens().cancel(game_.loading);
    runtime_.settle();
}

// Game Center gets a callback that ignores the result, while a successful start of the Google
// service goes straight on to the login.
void App::startGameService() {
    engine::GameNetwork& service = runtime_.gameNetwork();
    if (!game_.androidServices()) {
        service.init("gamecenter", [](bool) {});
        return;
    }
    service.init("google", runtime_.stage().guard([&service](bool ok) {
        if (ok) service.login(true);
    }));
}

void App::registerForPush() {
    const auto onToken = [this](const std::string& token) {
        // Android counts as 2 and every other platform, the desktop ones included, as 1.
        const int deviceType = game_.sysPlatform() == "Android" ? 2 : 1;
        game_.online.push = {token, runtime_.device().id, deviceType};
    };
    runtime_.native().registerForPush(game_.settings.pushProjectNumber,
                                      runtime_.stage().guard(onToken));
}

void App::endSplash(const std::string& scene) {
    runtime_.scenes().change(scene);
    // With no splash left only the scene changes, and the theme song is not started again.
    if (!splash_) return;
    splash_->remove();
    game_.playThemeSong();
}

}  // namespace startup
