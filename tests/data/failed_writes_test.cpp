/*
 * Makes writes of several statements fail part of the way and checks that they leave no rows
 * behind. A snapshot of the rows from SetUp is compared after a failure, which comes from a
 * trigger or a full disk, and then the same write must succeed. Two further tests hold a lock from
 * a second connection and drop a table that a write has to read.
 */
#include <functional>

#include "tests/data/saved_game.hpp"
#include "tests/support/full_disk.hpp"

namespace data {
namespace {

/// A write of several statements.
struct Event {
    const char* name;
    // Completes "CREATE TRIGGER fault BEFORE", so it is an event, a table and perhaps a WHEN
    // clause, as in "INSERT ON partite WHEN new.id = 2".
    const char* lastStep;
    std::function<WriteResult(Database&)> write;
};

WriteResult resultOf(const auto& stored) {
    return stored ? WriteResult::Done : WriteResult::Failed;
}

const Event kEvents[] = {
    {"Unlock", "UPDATE ON temi", [](Database& db) { return db.unlockState(1); }},
    {"LevelEnd", "INSERT ON soldi",
     [](Database& db) { return resultOf(db.storeLevelResult(1, {.points = 500})); }},
    {"FreeReward", "INSERT ON soldi",
     [](Database& db) { return db.claimFreeReward(FreeReward::Try); }},
    {"Prize", "UPDATE ON last_win", [](Database& db) { return db.collectWeeklyPrize(); }},
    {"Friends", "INSERT ON last_win",
     [](Database& db) {
         return resultOf(db.storeFriends({{{"ada", "Ada"}}}, LastWin{"ada", "Ada", 3, 2}));
     }},
    {"Merge", "INSERT ON partite WHEN new.id = 2",
     [](Database& db) {
         return resultOf(db.mergeMatches({{{.id = 1}, {.id = 2}}}));
     }},
};

class FailedWrite : public SavedGame, public testing::WithParamInterface<Event> {
protected:
    void SetUp() override {
        ASSERT_TRUE(db->storeLogin("me", "Me") && db->storeFriends({}, LastWin{"me", "Me", 3, 1}));
        before_ = everyRow();
    }

    WriteResult write() { return GetParam().write(*db); }

    void expectNoTraceAndAWorkingRetry() {
        EXPECT_EQ(everyRow(), before_);
        EXPECT_EQ(write(), WriteResult::Done);
        // Catches a retry that reports Done without having written anything.
        EXPECT_NE(everyRow(), before_);
    }

private:
    std::vector<std::vector<std::string>> before_;
};

TEST_P(FailedWrite, InItsLastStep) {
    // RAISE(FAIL) stops the statement but keeps what earlier statements changed, so undoing those
    // is left to the write under test.
    otherProgram().exec(std::string("CREATE TRIGGER fault BEFORE ") + GetParam().lastStep +
                        " BEGIN SELECT RAISE(FAIL, 'broken'); END");
    EXPECT_EQ(write(), WriteResult::Failed);
    otherProgram().exec("DROP TRIGGER fault");
    expectNoTraceAndAWorkingRetry();
}

TEST_P(FailedWrite, OnAFullDisk) {
    // The lambda ends the life of the full disk before the retry, which needs room again.
    const WriteResult result = [&] {
        const support::FullDisk disk;
        return write();
    }();
    EXPECT_EQ(result, WriteResult::Failed);
    expectNoTraceAndAWorkingRetry();
}

INSTANTIATE_TEST_SUITE_P(Events, FailedWrite, testing::ValuesIn(kEvents),
                         [](const auto& event) { return event.param.name; });

TEST_F(SavedGame, ALockStopsWritesButNotReads) {
    SQLite::Database other = otherProgram();
    other.exec("BEGIN EXCLUSIVE");
    EXPECT_FALSE(db->setSound(false));
    EXPECT_EQ(db->unlockState(1), WriteResult::Failed);
    EXPECT_TRUE(db->volume().sound);
    EXPECT_EQ(db->balance(), 200);

    // Ends the lock, so the same call that was refused above can now succeed.
    other.exec("COMMIT");
    EXPECT_TRUE(db->setSound(false));
    EXPECT_FALSE(db->volume().sound);
}

TEST_F(SavedGame, AFailedReadGivesNothingAndFailsTheWriteThatNeedsIt) {
    otherProgram().exec("DROP TABLE soldi_spesi");
    EXPECT_THAT(db->get_soldi_spesi(), testing::IsEmpty());
    EXPECT_EQ(db->unlockState(1), WriteResult::Failed);
}

}  // namespace
}  // namespace data
