/*
 * Plays whole games against a real server over sockets, with each side keeping its files in a
 * temporary folder of its own. `Player` wraps one game, and requests are carried through by
 * `finishAll`, so a step that depends on an earlier one needs that call in between. `TwoPlayers`
 * begins with match 1 sent by Ann and accepted by Bob; the tests then restart games or the server
 * on the same folders to see what lasts. The `OwnServer` tests give no address, and the game runs
 * a server itself.
 */
#include <atomic>

#include <SQLiteCpp/Database.h>

#include "engine/files.hpp"
#include "online/standings.hpp"
#include "platform/services/curl_http.hpp"
#include "server/server.hpp"
#include "tests/online/game_run.hpp"
#include "tests/support/temp_dir.hpp"

namespace online {
namespace {

using data::Side;
using testing::HasSubstr;
using testing::Not;

/// A game on real sockets that can be restarted on its data folder.
struct Player {
    // Replacing the game destroys the old one first, so the new one finds its files closed. The
    // folder and the HTTP client stay, which makes this a restart.
    void start(const std::string& address) {
        game.emplace(folder.path(), http, address);
        game->startLogin();
    }

    void join(const std::string& address, const std::string& name) {
        // The name is typed only on a first login; a restarted game finds its account in the
        // folder.
        start(address);
        game->typeName(name);
        http.finishAll();
    }

    /// What a visit to the hub does.
    std::string visitHub() {
        // The login has to be over before the hub's own requests, and what it showed is thrown
        // away. Uploads finish before the poll starts, so the poll already sees the results sent
        // during this visit.
        http.finishAll();
        game->look();
        game->online.startUploadLoop();
        game->syncFriends();
        http.finishAll();
        game->pollMatches();
        http.finishAll();
        game->leaveScene();
        return game->look();
    }

    void play(Side side, int score) {
        // The tests make a single match, which the server numbers 1.
        EXPECT_TRUE(game->online.finishMatch(1, side, score));
        http.finishAll();
    }

    std::string ranking(std::int64_t now) {
        std::string text;
        for (const auto& user : rankPlayers(game->db.get_users(now))) {
            text += user.name + " " + std::to_string(user.punti) + ";";
        }
        return text;
    }

    std::string id() { return game->db.get_me().value().id; }
    GameRun* operator->() { return &*game; }

    // The game is declared last so that it is destroyed first, while the folder and the client it
    // uses still exist.
    support::TempDir folder;
    platform::CurlHttp http;
    std::optional<GameRun> game;
};

struct TwoPlayers : testing::Test {
    TwoPlayers() {
        startServer();
        ann.join(running->address(), "Ann de Lée");
        bob.join(running->address(), "Bob");
        ann->online.sendChallenge(*ann->scene, bob.id(), 15, [] {});
        // Ann's own challenge does not count towards her badge; Bob's shows the request he has to
        // answer.
        EXPECT_EQ(ann.visitHub(), "synced;badge 0;");
        EXPECT_EQ(bob.visitHub(), "synced;badge 1;");
        EXPECT_TRUE(bob->db.acceptMatch(1));
    }

    // Calling this again restarts the server on the same data, possibly on another port, so the
    // games must be given the new address.
    void startServer() {
        running.emplace(
            server::Options{.dataDir = folder.path(), .clock = [this] { return now.load(); }});
    }

    // Declared before the server and the players, these outlive both. `now` is atomic because the
    // server's clock reads it while a test moves it on.
    support::TempDir folder;
    std::atomic<std::int64_t> now = kNow;
    std::optional<server::Server> running;
    Player ann;
    Player bob;
};

TEST_F(TwoPlayers, SeeTheSameMatchAndTheWinnerCollectsOnceAWeekLater) {
    bob.play(Side::Second, 40);
    EXPECT_EQ(ann.visitHub(), "synced;badge 1;");
    ann.play(Side::First, 75);
    for (Player* player : {&ann, &bob}) {
        EXPECT_EQ(player->visitHub(), "synced;badge 0;");
        EXPECT_EQ(player->game->db.get_partita(1),
                  (data::Partita{1, ann.id(), bob.id(), 76, 41, true, 15, kThisWeek + 1000, true}));
        EXPECT_EQ(player->ranking(now), "Ann de Lée 3;Bob 0;");
    }
    EXPECT_THAT(engine::readFile(bob->online.photoFile(ann.id())).value(), HasSubstr("JFIF"));

    // The win counts for a prize once its week is over. The first visit collects 3000 and the
    // second gets nothing, so the balance rises by 3000 and not 6000.
    now += data::kWeekSeconds;
    std::int64_t told = 0;
    ann->online.fetchTime(*ann->scene, [&](std::int64_t time) { told = time; });
    const int before = ann->db.balance();
    for (int visit = 0; visit < 2; ++visit) {
        ann.visitHub();
        EXPECT_EQ(ann->db.collectWeeklyPrize() == data::WriteResult::Done, visit == 0);
    }
    EXPECT_EQ(told, now);
    EXPECT_EQ(ann->db.balance(), before + 3000);
    ann->online.postTournamentWin(3);
    ann.http.finishAll();
    EXPECT_EQ(ann->look(), "");
    bob.visitHub();
    EXPECT_EQ(bob->db.collectWeeklyPrize(), data::WriteResult::Refused);
}

TEST_F(TwoPlayers, AGameThatActsForAnotherPlayerIsRefusedAndChangesNothing) {
    Player eve;
    eve.join(running->address(), "Eve");
    eve.visitHub();
    const std::string eveId = eve.id();
    // The game lets go of its database before the test edits the file.
    eve.game.reset();
    {
        // Eve's game believes that she is Ann, and that she is the other side of Ann's match.
        SQLite::Database db(eve.folder.path() / data::kDatabaseFile, SQLite::OPEN_READWRITE);
        db.exec("UPDATE mio_profilo SET id_face = '" + ann.id() + "'");
        // The last 0 is `caricato`: it marks the result as not yet uploaded, so the game will try
        // to send it. It must still be false afterwards, as the server confirms nothing.
        db.exec("INSERT INTO partite VALUES (1, '" + ann.id() + "', '" + eveId +
                "', 0, 9999999, 1, 15, 0, 0)");
    }
    eve.start(running->address());
    eve.http.finishAll();
    eve->online.sendChallenge(*eve->scene, bob.id(), 15, [] {});
    eve.http.finishAll();
    EXPECT_THAT(eve->look(), HasSubstr("Error: Can't access the server;"));
    EXPECT_THAT(eve.visitHub(), Not(HasSubstr("synced")));
    EXPECT_FALSE(eve->db.get_partita(1)->caricato);

    bob.play(Side::Second, 40);
    ann.play(Side::First, 75);
    for (Player* player : {&ann, &bob}) {
        player->visitHub();
        EXPECT_EQ(player->game->db.get_partite(),
                  (std::vector<data::Partita>{
                      {1, ann.id(), bob.id(), 76, 41, true, 15, kThisWeek + 1000, true}}));
    }
    EXPECT_EQ(bob->db.get_user(ann.id()).value().name, "Ann de Lée");
}

TEST_F(TwoPlayers, AResultPlayedWhileTheServerIsDownArrivesAfterBothRestart) {
    running.reset();
    // The upload fails, and the result waits in Bob's folder through his restart. He visits first
    // below, so that it is on the server when Ann polls.
    bob.play(Side::Second, 40);
    startServer();
    bob.start(running->address());
    ann.start(running->address());
    bob.visitHub();
    ann.visitHub();
    EXPECT_EQ(ann->db.get_partita(1)->p2, 41);
    EXPECT_TRUE(bob->db.get_partita(1)->caricato);
}

TEST_F(TwoPlayers, SeeEachOthersLevelResults) {
    ann->online.postLevel("55", 300, 2);
    ann.http.finishAll();
    bob->online.requestLevelResults("55");
    bob.http.finishAll();
    EXPECT_THAT(bob->online.finishLevel({.level = "55"}),
                testing::ElementsAre(LevelRow{ann.id(), "Ann de Lée", 300, 2}));
}

TEST(OwnServer, OpensTheTournamentWithNoSetUpAndSurvivesLosingItsPort) {
    Player ann;
    ann.start("");
    EXPECT_THAT(ann->native.dialogs().current()->message, HasSubstr("the game's own server"));
    // A name of blanks is no name, and no server may be started for it.
    ann->typeName("  ");
    EXPECT_FALSE(std::filesystem::exists(ann.folder.path() / "server"));
    ann->typeName(" Ann ");
    EXPECT_EQ(ann.visitHub(), "synced;badge 0;");
    // Only the owner may read or write the account file.
    EXPECT_EQ(std::filesystem::status(ann.folder.path() / "account").permissions(),
              std::filesystem::perms{0600});
    const std::string address = ann->network.serverAddress();
    ann->online.inviteFriends();
    EXPECT_THAT(ann->look(), HasSubstr(address));

    // Friends were given this address, so a restart has to come back on the same port.
    ann.start("");
    EXPECT_EQ(ann->network.serverAddress(), address);

    // The port must be free before the other server can take it. The number is whatever follows
    // the last colon of the address.
    ann.game.reset();
    const support::TempDir elsewhere;
    const server::Server squatter(
        {.port = std::stoi(address.substr(address.rfind(':') + 1)), .dataDir = elsewhere.path()});
    ann.start("");
    EXPECT_EQ(ann.visitHub(), "synced;badge 0;");
    EXPECT_EQ(ann.ranking(kNow), "Ann 0;");
    // The stored picture has to follow the server to its new port, or its link would lead to the
    // other server.
    EXPECT_THAT(ann->db.get_me()->foto.value(), testing::StartsWith(ann->network.serverAddress()));

    // The same player on a server that has never heard of her.
    ann.start(address);
    // `address` now belongs to `squatter`, whose folder started empty. Ann visits first, so she is
    // registered there before Bob asks for the players.
    Player bob;
    bob.join(address, "Bob");
    ann.visitHub();
    bob.visitHub();
    EXPECT_EQ(bob->db.get_user(ann.id()).value().name, "Ann");
}

TEST(OwnServer, ADamagedAccountIsReportedAndKept) {
    Player ann;
    const auto account = ann.folder.path() / "account";
    ASSERT_TRUE(engine::replaceFile(account, "garbage"));
    ann.start("");
    EXPECT_THAT(ann->look(), testing::EndsWith(account.string() + ";"));
    EXPECT_FALSE(ann->native.activityShown());
    // The file is left as it was, since overwriting it would destroy whatever could still be
    // recovered.
    EXPECT_EQ(engine::readFile(account), "garbage");
}

}  // namespace
}  // namespace online
