/*
 * Checks the ranking shown after a level and what is posted then. `requestLevelResults` asks for
 * the results of the player and of each friend, and `finishLevel` later builds its rows from the
 * answers that have arrived, so the tests answer the requests before they finish the level.
 */
#include "tests/online/scripted_game.hpp"

namespace online {
namespace {

struct LevelResults : testing::Test, ScriptedGame {
    LevelResults() { enterHub(); }

    static std::string postLine(int points) {
        return fmt::format(
            "POST http://s/graph/me/fennimax_kq:complete?points={}&stars=2&c=0&level=55", points);
    }

    const LevelPlay play{.level = "55", .points = 500, .stars = 2, .record = 900};
};

TEST_F(LevelResults, RanksEveryonesBestAndPublishesARecordThatTheGraphLacks) {
    // Points and stars are each taken at their best: 950 with 1 star and 10 with 3 stars make the
    // row 950, 3. The 9999 belongs to level 56 and must not count.
    online.requestLevelResults("55");
    EXPECT_EQ(answer("/2/", dataOf({action("2", "55", 950, 1), action("2", "55", 10, 3),
                                    action("2", "56", 9999, 3)})),
              "GET http://s/graph/2/fennimax_kq:complete?level=55");
    answer("/3/", dataOf({action("3", "56", 70, 1)}));
    answer("/1/", dataOf({action("1", "55", 300, 1)}));

    ASSERT_TRUE(db.setPublish(true));
    EXPECT_THAT(online.finishLevel(play),
                ElementsAre(LevelRow{"2", "N2", 950, 3}, LevelRow{"1", "N1", 900, 2}));
    // The graph knows 300 points for the player while the record is 900, so the record follows the
    // 500 just played.
    EXPECT_THAT(open(), ElementsAre(postLine(500), postLine(900)));
    dropAll();

    // Here the play is itself the record, and one post serves for both.
    online.finishLevel({.level = "55", .points = 500, .stars = 2, .record = 500});
    EXPECT_THAT(open(), ElementsAre(postLine(500)));
    dropAll();

    ASSERT_TRUE(db.setPublish(false));
    EXPECT_EQ(online.finishLevel(play).size(), 2u);
    EXPECT_THAT(open(), IsEmpty());
}

TEST_F(LevelResults, NothingIsAskedOrShownAfterALogout) {
    online.requestLevelResults("55");
    answer("/2/", dataOf({action("2", "55", 950, 1)}));
    ASSERT_TRUE(db.setPublish(true));
    online.logout();
    wait(20ms);
    dropAll();
    online.requestLevelResults("55");
    EXPECT_THAT(online.finishLevel(play), IsEmpty());
    EXPECT_THAT(open(), IsEmpty());
}

TEST_F(LevelResults, OnlyAFriendsOwnActionsBecomeHisFile) {
    const auto before = files();
    online.requestLevelResults("55");
    answer("/1/", dataOf({}));
    answer("/2/", dataOf({action("3", "55", 1, 1)}));
    answer("/3/", dataOf({action("amici", "55", 1, 1)}));
    EXPECT_TRUE(files() == before);

    // A stored file that breaks off in mid-entry yields no rows rather than an error.
    ASSERT_TRUE(engine::replaceFile(device.documents / "2.json", "{\"data\":[{"));
    EXPECT_THAT(online.finishLevel(play), IsEmpty());
}

}  // namespace
}  // namespace online
