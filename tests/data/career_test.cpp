/*
 * Checks the career's rules against a real database: how results become stars, stars become money,
 * and money buys states, along with the free rewards and the helps. Money is a list of rows in
 * soldi whose sum is the balance, so tests read the rows to see single payments and insert rows to
 * set up a balance. The star rule is a plain function and is tested without a database.
 */
#include "tests/data/saved_game.hpp"

namespace data {
namespace {

using testing::ElementsAre;
using Career = SavedGame;

constexpr int kHome = 1;
constexpr int kBrasile = 3;

TEST(StarRule, EachObjectiveTypeComparesItsOwnRecordWithTheTarget) {
    Livello livello{{.goals = 3,
                     .points = 1,
                     .shot = 2,
                     .tr = 4,
                     .m_tr = 5,
                     .er_tr = 6,
                     .eyes = 20,
                     .err_eyes = 9,
                     .center_eyes = 10,
                     .air = 7}};
    // Indexed by type - 1. The values differ, so a type that reads the wrong record is caught.
    // Type 8 is the one sum: eyes 20 and err_eyes 9 make 29.
    const int expected[] = {1, 2, 3, 4, 5, 6, 7, 29, 9, 10};
    for (int type = 1; type <= 10; ++type) {
        livello.ob_type = livello.obb_type = livello.obbb_type = ObjectiveType{type};
        // The three targets lie one below, at and one above the record, 28, 29 and 30 for type 8.
        // Reaching the target is enough, so the first two stars are earned and the third is not.
        livello.ob_target = expected[type - 1] - 1;
        livello.obb_target = expected[type - 1];
        livello.obbb_target = expected[type - 1] + 1;
        EXPECT_EQ(calcolaStelle(livello), (Stars{true, true, false})) << "type " << type;
    }
}

TEST_F(Career, RecordsOnlyRiseEachOnItsOwn) {
    ASSERT_TRUE(db->storeLevelResult(7, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    const auto outcome = db->storeLevelResult(7, {.points = 50, .eyes = 1});
    ASSERT_TRUE(outcome);

    // Points rise from 2 to 50, while the eyes of 1 stay under the stored 7 and change nothing.
    // Fields left out of the second result count as 0 and lower no record.
    EXPECT_EQ(Results(outcome->livello), (Results{1, 50, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_THAT(select("SELECT traverse, max_traverse, err_traverse, airball FROM livelli"
                       " WHERE goals > 0"),
                ElementsAre("4", "5", "6", "10"));

    ASSERT_TRUE(db->storeLevelResult(8, {.points = 20, .shot = 2}));
    const HighScores scores = highScores(db->get_livelli_all());
    // Points add up over the levels, 50 + 20, while the best shot is the highest one, 3 rather
    // than 3 + 2.
    EXPECT_EQ(scores.totalPoints, 70);
    EXPECT_EQ(scores.bestShot, 3);
    EXPECT_FALSE(db->storeLevelResult(233, {.points = 50}));
}

TEST_F(Career, AStarPaysOnce) {
    const auto rewardFor = [&](int points) {
        // A store that fails makes value() throw, which fails the test instead of passing for a
        // reward of 0.
        return db->storeLevelResult(kFirstLevel, {.points = points}).value().reward;
    };
    EXPECT_EQ(rewardFor(99), 0);
    EXPECT_EQ(rewardFor(100), 50);
    EXPECT_EQ(rewardFor(500), 250);
    // All three stars are paid by now, so a better record brings no more money.
    EXPECT_EQ(rewardFor(900), 0);
    EXPECT_THAT(select("SELECT num FROM soldi"), ElementsAre("200", "50", "250"));
    EXPECT_EQ(countStars(db->get_livelli(kHome)), 3);
}

TEST_F(Career, AStateIsBoughtOnceAndOnlyWhenAffordable) {
    EXPECT_EQ(db->unlockState(kHome), WriteResult::Done);
    EXPECT_EQ(db->unlockState(kHome), WriteResult::Refused);
    EXPECT_EQ(db->unlockState(25), WriteResult::Refused);
    // The game starts with 200, and the one purchase that went through took 100. The refused ones
    // cost nothing.
    EXPECT_EQ(db->balance(), 100);

    // 100 + 899 = 999 is one short of the price. The next row makes it exactly 1000, which is
    // enough and leaves 0.
    otherProgram().exec("INSERT INTO soldi (num) VALUES (899)");
    EXPECT_EQ(db->unlockState(kBrasile), WriteResult::Refused);
    otherProgram().exec("INSERT INTO soldi (num) VALUES (1)");
    EXPECT_EQ(db->unlockState(kBrasile), WriteResult::Done);

    EXPECT_EQ(db->balance(), 0);
    EXPECT_THAT(select("SELECT id FROM stati WHERE sbloccato"), ElementsAre("1", "3"));
    const auto temi = unlockedFirst(db->get_temi());
    EXPECT_THAT((std::vector{temi[0].num, temi[1].num, temi[2].num}), ElementsAre(15, 5, 14));
    EXPECT_FALSE(temi[2].sbloccato);
}

TEST_F(Career, EachFreeRewardPaysOnce) {
    using enum FreeReward;
    for (const auto& [reward, amount] :
         {std::pair{Rate, 300}, {Facebook, 300}, {Twitter, 300}, {Try, 400}}) {
        // Read anew for each reward, since the earlier ones have already raised the balance.
        const int before = db->balance();
        EXPECT_EQ(db->freeRewardAmount(reward), amount);
        EXPECT_EQ(db->claimFreeReward(reward), WriteResult::Done);
        EXPECT_EQ(db->claimFreeReward(reward), WriteResult::Refused);
        EXPECT_EQ(db->freeRewardAmount(reward), 0);
        EXPECT_EQ(db->balance(), before + amount);
    }
    EXPECT_THAT(select("SELECT face FROM stars_game_000"), ElementsAre("1", "1"));
}

TEST_F(Career, HelpsRunOutKindByKind) {
    // Each kind starts with five helps, so the sixth request is refused. Spending one kind leaves
    // the others as they were.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(db->spendHelp(LimitType::Time), WriteResult::Done);
    EXPECT_EQ(db->spendHelp(LimitType::Time), WriteResult::Refused);
    EXPECT_EQ(db->spendHelp(LimitType::Balls), WriteResult::Done);
    EXPECT_EQ(db->spendHelp(LimitType::None), WriteResult::Refused);

    EXPECT_EQ(db->helpsLeft(LimitType::Time), 0);
    EXPECT_EQ(db->helpsLeft(LimitType::Balls), 4);
    EXPECT_EQ(db->helpsLeft(LimitType::Errors), 5);
    EXPECT_THAT(db->get_aiuti_usati().front(), testing::FieldsAre(1, 1, 0, 0));
}

}  // namespace
}  // namespace data
