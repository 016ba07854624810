/*
 * Holds what the whole run shares, namely the settings, the saved game, the online side and the
 * loading overlay, and offers common services on top of them: theme music, high scores and alerts.
 * The database has to be open first, since the online side, the language and the music switch all
 * rely on it.
 */
#include "game/game.hpp"

#include "engine/services/game_network.hpp"
#include "engine/services/native.hpp"

namespace game {

using engine::Audio;

namespace {

/// The game's own words, which show however damaged the saved texts are.
std::string_view cannotOpenText(data::Language language) {
    using enum data::Language;
    switch (language) {
        case Italian: return "Non si può aprire: una parte del salvataggio è danneggiata.";
        case Spanish: return "No se puede abrir: una parte de la partida guardada está dañada.";
        case French:
            return "Impossible d'ouvrir ceci : une partie de la sauvegarde est endommagée.";
        case German: return "Das lässt sich nicht öffnen: Ein Teil des Spielstands ist beschädigt.";
        case Romanian: return "Nu se poate deschide: o parte din jocul salvat este deteriorată.";
        // English leaves the switch, and so would a value outside the enum, so every path returns
        // a text.
        case English: break;
    }
    return "This can't be opened: part of the saved game is damaged.";
}

}  // namespace

data::Database openDatabase(const engine::Device& device) {
    // The database file lies among the documents, the content folder among the assets.
    return {device.documents / data::kDatabaseFile, device.assets / "content", device.language};
}

// Members are built in their declared order: `settings` takes over the parameter first, so
// `online` must read the member and not the moved-from parameter, and it receives `db` once that
// is open.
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
    // Plays on the music channel, the one that stopThemeSong() rewinds and stops.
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
    // The names of the boards come from the settings on "Android" and "Win" and are fixed
    // elsewhere.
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

void Game::alertCannotOpen() {
    runtime.native().alert("Error", std::string(cannotOpenText(db.language())));
}

}  // namespace game
