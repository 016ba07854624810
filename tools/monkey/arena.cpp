/*
 * Runs the player's session next to an optional server whose clock follows it: each step copies
 * the session's device time into `now_`, which the server reads. A relaunch builds a new session
 * from `options_`, which carries the date and the server's address over. Online, the server has to
 * start before the rival and the player, since their options hold its address.
 */
#include "monkey/arena.hpp"

namespace monkey {
namespace {

constexpr std::int64_t kDaySeconds = 24L * 60 * 60;
/// A port that no program of a user can listen on.
constexpr const char* kNoServer = "http://127.0.0.1:1";

}  // namespace

Arena::Arena(playtest::Options options, bool online)
    : options_(std::move(options)), online_(online), now_(options_.time) {
    options_.server = kNoServer;
    if (online_) {
        startServer();
        rival_.emplace(optionsFor("rival"), "Rival");
    }
    session_.emplace(optionsFor("player"));
}

void Arena::step() {
    session_->wait(engine::kStep);
    now_ = session_->runtime().device().unixTime();
    played_ += engine::kStep;

    const std::string& scene = session_->runtime().scenes().currentName();
    sceneTimes_[scene.empty() ? "splash" : scene] += engine::kStep;
    timeInScene_ += engine::kStep;
    if (scene == scene_) return;
    scene_ = scene;
    timeInScene_ = {};
}

void Arena::relaunch(int daysLater) {
    session_.reset();
    // Moves the calendar on and starts the next launch from it: 7 days add 604800 seconds.
    options_.time = now_ += daysLater * kDaySeconds;
    ++options_.seed;
    session_.emplace(optionsFor("player"));
}

void Arena::reinstall() {
    // The session has to go before the folder that it keeps its files in.
    session_.reset();
    std::filesystem::remove_all(optionsFor("player").dataDir);
    relaunch(0);
}

void Arena::setServerUp(bool up) {
    if (!up) server_.reset();
    if (up && online_ && !server_) startServer();
}

void Arena::rivalsTurn(Dice& dice) {
    if (server_) rival_->takeTurn(dice);
}

playtest::Options Arena::optionsFor(const char* player) const {
    playtest::Options options = options_;
    options.dataDir /= player;
    return options;
}

void Arena::startServer() {
    // The first start passes port 0; the port it got is used again, so sessions find a restarted
    // server at the address they hold.
    server_.emplace(server::Options{.port = port_,
                                    .dataDir = options_.dataDir / "server",
                                    .clock = [this] { return now_.load(); }});
    port_ = server_->port();
    options_.server = server_->address();
}

}  // namespace monkey
