/*
 * Checks that four events which change the player's savings happen wholly or not at all. Each
 * event is split into an approach, which stops on the brink, and a finish, which sets it off. The
 * tests kill the game, fill the disk or lock the database during the finish, then compare
 * savings() with its value from before. For the kills the game runs in a child process, so that
 * the test survives and can read the files left behind.
 */
#include <sstream>
#include <thread>

#include <sqlite3.h>

#include "monkey/dead_ends.hpp"
#include "tests/endurance/child_process.hpp"
#include "tests/scenes/level/level_test.hpp"
#include "tests/support/full_disk.hpp"

namespace endurance {
namespace {

using namespace support;
using namespace testing;

/// The player's ways to the four events that move golden balls, each in two halves.
class Journeys : public scenes::Level {
public:
    void offerUnlock() {
        session().enter("mappa", {.t = 1});
        session().wait(2s);
        session().tapText(texts().unblock);
        session().wait(500ms);
    }
    void confirmUnlock() {
        session().tapText(texts().confirm);
        session().wait(300ms);
    }

    // Scores once with lim at 1 and leaves the level running; the miss in loseLastBall() then ends
    // it.
    void earnStar() {
        play("lim = 1");
        score();
    }
    void loseLastBall() { miss(); }

    void leaveForReward() {
        session().enter("menu");
        session().wait(1s);
        session().tapImage("tasto_social.png");
        session().wait(1s);
        session().tapImage("tasto_twitter.png");
        // The visit to the other app is only simulated: the game is suspended here and the resume
        // in comeBack() is the event.
        session().system(engine::SystemEvent::Suspend);
    }
    void comeBack() { session().system(engine::SystemEvent::Resume); }

    void winTheWeek() {
        logIn("Ada");
        const data::Me me = game().db.get_me().value();
        // A failed assertion leaves only this function, not the test that called it. The win must
        // be stored before the scene is entered, where the gift button is awaited.
        ASSERT_TRUE(
            game().db.storeFriends({{{me.id, me.name}}}, data::LastWin{me.id, me.name, 3, 1}));
        session().enter("prova_facebook3");
        ASSERT_TRUE(soon(ShowsImage("tasto_regalo.png")));
        session().wait(2s);
    }
    void collectPrize() {
        session().tapImage("tasto_regalo.png");
        session().wait(400ms);
    }

private:
    data::TestiVari texts() { return game().db.get_testi_vari(data::Language::English); }
};

// The member pointers are formed outside the class, which is why the journeys are public. They can
// be called on AllOrNothing because it derives from Journeys.
struct Event {
    const char* name;
    void (Journeys::*approach)();
    void (Journeys::*finish)();
};

// PrintToStringParamName() makes the test names from this output, so a name may hold only letters,
// digits and underscores.
void PrintTo(const Event& event, std::ostream* out) {
    *out << event.name;
}

const Event kEvents[] = {
    {"Unlock", &Journeys::offerUnlock, &Journeys::confirmUnlock},
    {"LevelEnd", &Journeys::earnStar, &Journeys::loseLastBall},
    {"FreeReward", &Journeys::leaveForReward, &Journeys::comeBack},
    {"Prize", &Journeys::winTheWeek, &Journeys::collectPrize},
};

/// Makes every row take a while to write, so that many kills fall between two rows.
void slowDownWrites() {
    // The plus turns the lambda into a plain function pointer, which the cast below needs.
    const auto onOpen = +[](sqlite3* db, char**, const sqlite3_api_routines*) {
        const auto dawdle = [](void*, int, const char*, const char*, sqlite3_int64) {
            std::this_thread::sleep_for(40ms);
        };
        sqlite3_update_hook(db, dawdle, nullptr);
        return SQLITE_OK;
    };
    // Reaches only connections opened later in this process, so it must run before the game opens
    // its database. Called in the child, it leaves the parent's connections fast.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(onOpen));
}

class AllOrNothing : public Journeys, public WithParamInterface<Event> {
protected:
    AllOrNothing() { install(); }

    /// A new player's files, but without the tutorial cards.
    void install() const {
        std::filesystem::remove_all(dataDir.path());
        std::filesystem::create_directory(dataDir.path());
        data::Database db = open();
        for (const auto& card : db.get_spiegazioni()) EXPECT_TRUE(db.markTutorialDone(card.id));
    }

    void approach() { (this->*GetParam().approach)(); }
    void finish() { (this->*GetParam().finish)(); }

    /// A new installation in a process of its own, on the brink of the event.
    ChildProcess launch(const std::function<void()>& then) {
        // Runs in the parent before the fork. Its connection is closed by then, and SQLite
        // connections must not be carried into a child.
        install();
        const auto first = [this] {
            slowDownWrites();
            approach();
        };
        return {first, then};
    }

    std::filesystem::path file() const { return dataDir.path() / data::kDatabaseFile; }
    data::Database open() const { return {file(), options.assets / "content"}; }

    /// All that the events change, as the next launch would find it.
    std::string savings() const {
        // Opening the file after a kill lets SQLite undo an unfinished transaction, just as the
        // next launch of the game would.
        const data::Database db = open();
        EXPECT_EQ(SQLite::Database(file()).execAndGet("PRAGMA integrity_check").getString(), "ok");
        std::ostringstream text;
        text << "balance " << db.balance() << ", record " << db.get_livello(kId)->points
             << ", reward " << db.freeRewardAmount(data::FreeReward::Twitter) << ", states ";
        for (const auto& state : db.get_percorso()) text << state.sbloccato;
        text << ", themes ";
        for (const auto& theme : db.get_temi()) text << theme.sbloccato;
        for (const auto& win : db.get_last_win()) text << ", prize " << win.prize;
        return text.str();
    }

    // The player must see some dialog about the failure, and the game must still respond.
    // requireNoDeadEnd() throws when it does not, and moves time on through the callback.
    void expectToldAndPlayingOn() {
        EXPECT_THAT(look(), ShowsDialog(_));
        EXPECT_NO_THROW(
            monkey::requireNoDeadEnd(session(), [this] { session().wait(engine::kStep); }));
    }
};

TEST_P(AllOrNothing, WhenTheGameIsKilled) {
    using Clock = std::chrono::steady_clock;
    constexpr int kKills = 12;

    // A child that does nothing after the approach gives the savings from before the event.
    ASSERT_TRUE(launch([] {}).join());
    const std::string before = savings();

    const ChildProcess unharmed = launch([this] { finish(); });
    // The constructor returns when the approach is over, so the measured time covers only the
    // finish and the child's exit.
    const auto start = Clock::now();
    ASSERT_TRUE(unharmed.join());
    const auto duration = Clock::now() - start;
    const std::string after = savings();
    // If the event changed nothing, the comparison after each kill would prove nothing.
    ASSERT_NE(after, before);

    engine::Random random(1);
    // Each kill falls in its own twelfth of the event. With a duration of 1200 ms, kill 3 and a
    // fraction of 0.5, the wait is 1200 * 3.5 / 12 = 350 ms.
    for (int kill = 0; kill < kKills; ++kill) {
        const ChildProcess game = launch([this] { finish(); });
        // At random, yet spread over the whole event.
        std::this_thread::sleep_for(duration * (static_cast<float>(kill) + random.fraction()) /
                                    kKills);
        // The child may have ended already. Its id stays reserved until join() collects it, so the
        // signal cannot hit another process, and join() accepts both endings.
        game.kill();
        ASSERT_TRUE(game.join());
        EXPECT_THAT(savings(), AnyOf(before, after));
    }
}

TEST_P(AllOrNothing, OnAFullDisk) {
    approach();
    const std::string before = savings();
    {
        // The disk is full only during the finish; savings() and the further play need it back.
        const FullDisk disk;
        finish();
    }
    expectToldAndPlayingOn();
    EXPECT_EQ(savings(), before);
}

TEST_P(AllOrNothing, WhileAnotherProgramLocksTheDatabase) {
    approach();
    const std::string before = savings();
    {
        // Leaving the block closes this connection, which rolls back its transaction and frees the
        // lock before savings() reads the file.
        SQLite::Database other(file(), SQLite::OPEN_READWRITE);
        other.exec("BEGIN EXCLUSIVE");
        finish();
    }
    expectToldAndPlayingOn();
    EXPECT_EQ(savings(), before);
}

INSTANTIATE_TEST_SUITE_P(Events, AllOrNothing, ValuesIn(kEvents), PrintToStringParamName());

}  // namespace
}  // namespace endurance
