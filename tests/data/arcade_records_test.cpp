/*
 * Checks how finished games are stored and read back: the record rows, the running goal totals and
 * the arcade history. One storeGameEnd call can touch all three, so the tests look both at what a
 * call changes and at what it must leave alone. Records and history share a table, which is why
 * several checks make sure that one is not read as the other. The last test makes the store fail
 * midway and compares all the rows before and after.
 */
#include "tests/data/saved_game.hpp"
#include "tests/support/full_disk.hpp"

namespace data {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

HistoryRow game(int points, int goals) {
    return {.day = 20000, .points = points, .goals = goals, .posts = 2, .error_posts = 1};
}

TEST_F(SavedGame, RecordsAndTotalsStartAtNothing) {
    for (RecordRow row : {RecordRow::ArcadeGoals, RecordRow::TimeGoals, RecordRow::ArcadePoints,
                          RecordRow::TimePoints}) {
        EXPECT_EQ(db->record(row), 0);
    }
    for (TotalRow row : {TotalRow::Arcade, TotalRow::Time, TotalRow::BestShot}) {
        EXPECT_EQ(db->total(row), 0);
    }
    EXPECT_THAT(db->arcadeHistory(), IsEmpty()) << "the records' rows are no games";
    EXPECT_EQ(db->bestArcadePoints(), 0);
}

TEST_F(SavedGame, AGameRaisesOnlyTheRecordItBeatsAndAddsToItsTotal) {
    ASSERT_TRUE(db->storeGameEnd({.record = RecordRow::ArcadePoints, .score = 240, .goals = 3}));
    ASSERT_TRUE(db->storeGameEnd({.record = RecordRow::ArcadePoints, .score = 100, .goals = 2}));
    ASSERT_TRUE(db->storeGameEnd(
        {.record = RecordRow::TimeGoals, .score = 7, .total = TotalRow::Time, .goals = 7}));

    restart();

    EXPECT_EQ(db->record(RecordRow::ArcadePoints), 240) << "beaten, and kept for the next game";
    EXPECT_EQ(db->record(RecordRow::TimeGoals), 7);
    EXPECT_EQ(db->record(RecordRow::ArcadeGoals), 0);
    // The first two ends name no total and count as arcade, 3 + 2 = 5. The goals of the game with
    // the lower score are added too.
    EXPECT_EQ(db->total(TotalRow::Arcade), 5);
    EXPECT_EQ(db->total(TotalRow::Time), 7);
}

TEST_F(SavedGame, TheAllModesTotalCountsEveryRowTheBestShotToo) {
    ASSERT_EQ(db->raiseBestShot(240), WriteResult::Done);
    EXPECT_EQ(db->raiseBestShot(240), WriteResult::Refused) << "an equal shot is no better";
    EXPECT_EQ(db->raiseBestShot(40), WriteResult::Refused);
    ASSERT_TRUE(db->storeGameEnd({.goals = 998}));
    ASSERT_TRUE(db->storeGameEnd({.total = TotalRow::Time, .goals = 2}));

    EXPECT_EQ(db->total(TotalRow::BestShot), 240);
    // 998 arcade goals, 2 from the time mode and the best shot of 240 make 1240.
    EXPECT_EQ(db->allModesGoals(), 1240);
}

TEST_F(SavedGame, HistoryRowsComeAfterTheRecordsRows) {
    ASSERT_TRUE(db->storeGameEnd({.goals = 3000, .history = game(12000, 3000)}));
    ASSERT_TRUE(db->storeGameEnd({.record = RecordRow::ArcadePoints, .score = 50}));
    ASSERT_TRUE(db->storeGameEnd({.goals = 3004, .history = game(12150, 3004)}));

    // The four record rows hold ids 1 to 4, so the first game gets 5. The end stored between the
    // two games has no history and uses up no id, so the next game gets 6.
    EXPECT_THAT(db->arcadeHistory(), ElementsAre(FieldsAre(5, 20000, 1, 12000, 3000, 2, 1),
                                                 FieldsAre(6, 20000, 1, 12150, 3004, 2, 1)));
    EXPECT_EQ(db->bestArcadePoints(), 12150);
    EXPECT_EQ(db->record(RecordRow::ArcadePoints), 50) << "a game's row is no record's";
    EXPECT_EQ(db->total(TotalRow::Arcade), 6004);
}

TEST_F(SavedGame, AnEndThatFailsStoresNoneOfIt) {
    const GameEnd end{
        .record = RecordRow::ArcadePoints, .score = 90, .goals = 4, .history = game(90, 4)};
    const auto before = everyRow();
    // RAISE(FAIL) stops the insert but does not undo what the transaction did before it, so the
    // store has to roll back by itself. The trigger fires on inserts alone, leaving updates of the
    // record and the total free to succeed first.
    otherProgram().exec(
        "CREATE TRIGGER fault BEFORE INSERT ON scores_of_game_000 BEGIN SELECT RAISE(FAIL, "
        "'broken'); END");
    EXPECT_FALSE(db->storeGameEnd(end));
    otherProgram().exec("DROP TRIGGER fault");
    {
        // The block ends the full disk before the rows are compared and the end is stored again.
        const support::FullDisk disk;
        EXPECT_FALSE(db->storeGameEnd(end));
    }
    EXPECT_EQ(everyRow(), before);
    // The same end now goes through, so the two failures left nothing behind that blocks a later
    // write.
    EXPECT_TRUE(db->storeGameEnd(end));
    EXPECT_EQ(db->record(RecordRow::ArcadePoints), 90);
}

}  // namespace
}  // namespace data
