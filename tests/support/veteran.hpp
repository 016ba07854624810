/*
 * Sets up a complete player against a server that runs inside the test. The friends are registered
 * first, then the game is launched and logged in, its database is filled, and the friends and a
 * match are brought in. Server and game keep their data in two subfolders of one temporary folder,
 * so the player's progress outlives a new launch().
 */
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include <SQLiteCpp/Database.h>

#include "platform/services/curl_http.hpp"
#include "playtest/session.hpp"
#include "server/secrets.hpp"
#include "server/server.hpp"
#include "tests/support/temp_dir.hpp"

namespace support {

inline constexpr std::array kLiveScenes{"menu",         "settings",        "info",
                                        "level_select", "mappa",           "brasilia",
                                        "level_sfida",  "prova_facebook3", "cambiaScena"};

/// A player who has read every tutorial card and unlocked every state. He is logged in among
/// friends and has a match to play.
class Veteran {
public:
    /// `players` counts him too.
    explicit Veteran(int players) {
        // With 4 players this adds friends 1 to 3, and rival_ ends as the id of friend 3. At least
        // 2 players are needed, or there is no rival for the match.
        for (int number = 1; number < players; ++number) addFriend(number);
        launch();
        for (const data::Spiegazione& card : db().get_spiegazioni()) {
            require(db().markTutorialDone(card.id));
        }
        // Opened without the flag that creates a file, so the launch above must have made the
        // database. This second connection closes at the end of the statement.
        SQLite::Database(folder_.path() / "game" / data::kDatabaseFile, SQLite::OPEN_READWRITE)
            .exec("UPDATE stati SET sbloccato = 1; UPDATE temi SET sbloccato = 1");
        session_->game().online.syncFriends(stage(), [] {});
        session_->wait(engine::Millis(1000));
        const data::Partita match[] = {{kMatch, rival_, db().get_me().value().id, 50, 0, true, 1}};
        // The replies to addFriend() are ignored, so a friend who did not get through shows up
        // here as a wrong count.
        require(db().mergeMatches(match) && std::ssize(db().get_users()) == players);
    }

    playtest::Session& session() { return *session_; }

    /// Starts the game anew, so that nothing is cached, and logs in during the splash.
    void launch() {
        // emplace destroys the old session before it builds the new one, so nodes and bodies taken
        // from the old one must not be used afterwards.
        session_.emplace(playtest::Options{
            .dataDir = folder_.path() / "game", .server = server_.address(), .mixSounds = true});
        online::Online& online = session_->game().online;
        online.login(stage(), {.sbloccaTorneo = [] {}});
        if (session_->glance().dialog) session_->answer("Ann");
        require(session_->waitUntil([&] { return online.facebook.my_login; }));
    }

    /// Builds a scene as the one before it would have left things.
    void enter(const std::string& scene, int level = data::kFirstLevel) {
        playtest::LoadingFields fields{.id_partita = kMatch, .me = data::Side::Second};
        if (scene == "brasilia") fields.id = level;
        // Only brasilia is given an id below, so one still held from an earlier scene is cleared
        // first.
        session_->game().loading.id.reset();
        session_->enter(scene, fields);
    }

private:
    static constexpr std::int64_t kMatch = 1;

    static void require(bool done) {
        if (!done) throw std::runtime_error("cannot set the player up");
    }

    data::Database& db() { return session_->game().db; }
    engine::Group& stage() { return session_->runtime().stage(); }

    void addFriend(int number) {
        const std::string secret = server::hashOf(std::to_string(number));
        const std::string name = "name=Player" + std::to_string(number);
        // Overwritten by each friend, so the last one added becomes the rival.
        rival_ = server::accountId(secret);
        platform::CurlHttp http;
        const engine::Lifetime lifetime;
        for (const std::string& path :
             {"/graph/login?" + name, "/zentorra/register_user.php?id=" + rival_ + "&" + name}) {
            http.request(lifetime,
                         {.method = engine::HttpMethod::Post,
                          .url = server_.address() + path,
                          .headers = {"Authorization: Bearer " + secret}},
                         [](const auto&) {});
        }
        // The requests must be over before http and lifetime go out of scope.
        http.finishAll();
    }

    // The order of these members matters: the server needs the folder, and the session needs both.
    // They are destroyed in reverse, so the folder goes last.
    TempDir folder_;
    server::Server server_{
        {.dataDir = folder_.path() / "server", .clock = [] { return playtest::Options{}.time; }}};
    std::string rival_;
    std::optional<playtest::Session> session_;
};

}  // namespace support
