#pragma once

#include <cstdint>
#include <string>

#include "game/game.hpp"
#include "startup/scene_entry.hpp"

namespace startup {

/// One run of the game on a platform, from the splash on. Destroying it closes the database.
class App {
public:
    /// Opens the database, unless it comes `opened`. Throws data::DatabaseError when it cannot be
    /// used.
    App(const engine::Services& services, engine::Size content, game::Settings settings,
        std::uint64_t seed, std::optional<data::Database> opened = std::nullopt);
    ~App();

    engine::Runtime& runtime() { return runtime_; }
    game::Game& game() { return game_; }

    /// Cuts the splash short, leaves the fields in `loading` and builds a scene; not from inside a
    /// callback. Throws std::invalid_argument for an unknown name, and then changes nothing.
    void enter(const std::string& scene, const LoadingFields& fields = {});

private:
    void startGameService();
    void registerForPush();
    void endSplash(const std::string& scene);

    engine::Runtime runtime_;
    game::Game game_;
    engine::Ref<engine::Node> splash_;
};

}  // namespace startup
