#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "monkey/rival.hpp"
#include "server/server.hpp"

namespace monkey {

/// Game time, by the name of the scene.
using SceneTimes = std::map<std::string, engine::Millis>;

/// The game under test and the world around it: a server, a rival and the calendar.
class Arena {
public:
    /// Everything is kept below `options.dataDir`. Without `online` no server ever answers.
    Arena(playtest::Options options, bool online);

    playtest::Session& session() { return *session_; }
    void step();
    /// Over all launches.
    engine::Millis played() const { return played_; }
    const SceneTimes& sceneTimes() const { return sceneTimes_; }
    /// Since the scene last changed.
    engine::Millis timeInScene() const { return timeInScene_; }

    /// Drops the game as it is and launches it again some days later.
    void relaunch(int daysLater);
    /// The same, but on an empty folder, as a player who has yet to see the tutorial cards.
    void reinstall();
    void setServerUp(bool up);
    void rivalsTurn(Dice& dice);

private:
    playtest::Options optionsFor(const char* player) const;
    void startServer();

    playtest::Options options_;
    const bool online_;
    /// Unix seconds; the server's threads read it.
    std::atomic<std::int64_t> now_;
    int port_ = 0;
    std::optional<server::Server> server_;
    std::optional<Rival> rival_;
    std::optional<playtest::Session> session_;

    engine::Millis played_{};
    SceneTimes sceneTimes_;
    std::string scene_;
    engine::Millis timeInScene_{};
};

}  // namespace monkey
