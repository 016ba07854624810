#include "game/game.hpp"

#include "engine/services/game_network.hpp"
#include "engine/services/native.hpp"

namespace game {

using engine::Audio;

data::Database openDatabase(const engine::Device& device) {
    return {device.documents / data::kDatabaseFile, device.assets / "content", device.language};
}

Game::Game(engine::Runtime& runtime, Settings settings, std::optional<data::Database> opened)
    : runtime(runtime),
      settings(std::move(settings)),
      db(opened ? std::move(*opened) : openDatabase(runtime.device())),
      online(runtime, db, {this->settings.socialAppId, this->settings.tournamentId}),
      loading(runtime.stage().add<Loading>()) {
    tellLanguage();
}

void Game::playThemeSong() {
    if (db.volume().song) loopThemeSong();
}

void Game::loopThemeSong() {
    runtime.audio().loop(runtime.stage(), "fennimax_theme_song.mp3",
                         {.channel = Audio::kMusicChannel});
}

void Game::stopThemeSong() {
    runtime.audio().rewind(Audio::kMusicChannel);
    runtime.audio().stop(Audio::kMusicChannel);
}

void Game::submitHighScores() {
    const data::HighScores scores = data::highScores(db.get_livelli_all());
    engine::GameNetwork& service = runtime.gameNetwork();
    service.setHighScore(androidServices() ? settings.pointsBoard : "classifica_punti",
                         scores.totalPoints);
    service.setHighScore(androidServices() ? settings.shotBoard : "classifica_goal",
                         scores.bestShot);
}

void Game::alertNotSaved() {
    runtime.native().alert("Error", "Your progress could not be saved.");
}

void Game::tellLanguage() {
    runtime.native().setLanguage(std::string(data::codeOf(db.language())));
}

}  // namespace game
