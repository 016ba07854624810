/*
 * Checks the social side of the database: login, friends, weekly figures, the weekly prize and the
 * matches shared with a server. The fixture logs in as "me", and the tests then play the server by
 * passing lists to storeFriends() and merge(). Local moves go through acceptMatch() and
 * storeMatchResult(), and stay pending until markUploaded() accepts a snapshot made by uploadOf().
 * Most cases are about which side wins when the two disagree.
 */
#include "tests/data/saved_game.hpp"

namespace data {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// An offset from kWeekEpoch, as weekStart() returns it and as match times are given below; kMonday
// is the same instant as an absolute time.
constexpr std::int64_t kWeek = 600 * kWeekSeconds;
constexpr std::int64_t kMonday = kWeekEpoch + kWeek;

class Social : public SavedGame {
protected:
    void SetUp() override { ASSERT_TRUE(db->storeLogin("me", "Me")); }

    /// Returns the matches newly won.
    std::vector<Partita> merge(const std::vector<Partita>& reported) {
        return db->mergeMatches(reported).value();
    }

    Partita stored(std::int64_t id) const { return db->get_partita(id).value(); }
};

// One second before the epoch belongs to the week at -kWeekSeconds, so the division must round
// down, not towards zero.
TEST(Week, TurnsAtMidnightOnMonday) {
    EXPECT_EQ(weekStart(kMonday), kWeek);
    EXPECT_EQ(weekStart(kMonday - 1), kWeek - kWeekSeconds);
    EXPECT_EQ(weekStart(kWeekEpoch - 1), -kWeekSeconds);
    EXPECT_EQ(secondsLeftInWeek(kMonday), kWeekSeconds);
    EXPECT_EQ(secondsLeftInWeek(kMonday - 1), 1);
}

// An unaccepted challenge counts only for the player who received it, and an accepted match only
// while the player's own score is 0. A stored score is the points plus one, so the 1 in match 5
// means played with no points, and nothing waits.
TEST(ChallengeBadge, CountsWhatWaitsForThePlayer) {
    const std::pair<Partita, int> cases[] = {
        {{1, "ada", "me"}, 1},
        {{2, "me", "ada"}, 0},
        {{3, "me", "ada", 0, 50, true}, 1},
        {{4, "ada", "me", 50, 0, true}, 1},
        {{5, "ada", "me", 0, 1, true}, 0},
        {{6, "ada", "bo", 0, 0, true}, 0},
    };
    for (const auto& [partita, badge] : cases) {
        EXPECT_EQ(challengeBadge({&partita, 1}, "me"), badge) << partita.id;
    }
}

TEST_F(Social, TheProfileStaysThatOfTheFirstLogin) {
    ASSERT_TRUE(db->storeLogout());
    EXPECT_FALSE(db->faceLogin().done);
    ASSERT_TRUE(db->storeLogin("other", "Other"));
    EXPECT_TRUE(db->faceLogin().done);
    EXPECT_THAT(db->get_me().value(), testing::FieldsAre("me", "Me", std::nullopt, true));
}

// Friends keep the order and the name of their first sync, but their figures are replaced. Zoe's 6
// played, 3 won and 1 lost give 6 - 3 - 1 = 2 drawn and 3 * 3 + 2 = 11 points. Ids are compared as
// text, so "7" does not find "007".
TEST_F(Social, ASyncKeepsOrderNamesAndPhotos) {
    const std::string hostile = "'); DROP TABLE amici; --";
    ASSERT_TRUE(db->storeFriends({{{"zoe", "Zoe"}, {hostile, hostile}, {"me", "Me"}}}));
    ASSERT_TRUE(db->setFriendPhoto("zoe", "zoe.jpg") && db->setFriendPhoto("me", "stale.jpg"));
    ASSERT_TRUE(db->setProfilePhoto("me.jpg"));
    ASSERT_TRUE(db->storeFriends({{{"007", "Bo"}, {"zoe", "Renamed", 6, 3, 1}}}));

    EXPECT_THAT(db->get_users(),
                ElementsAre(User{"zoe", "Zoe", "zoe.jpg", 6, 3, 2, 1, 11}, User{hostile, hostile},
                            User{"me", "Me", "me.jpg"}, User{"007", "Bo"}));
    EXPECT_FALSE(db->get_user("7"));
}

// Given a time, the player's row is counted from stored matches later than the start of that week.
// Matches 1 to 4 give two wins, a loss and a draw, so 2 * 3 + 1 = 7 points; match 5 lies exactly
// on the start and is left out.
TEST_F(Social, ThePlayersOwnFiguresComeFromThisWeeksMatches) {
    ASSERT_TRUE(db->storeFriends({{{"me", "Me", 9, 9, 0}, {"ada", "Ada", 2, 1, 1}}}));
    merge({{1, "me", "ada", 9, 5, true, 1, kWeek + 1},
           {2, "ada", "me", 5, 9, true, 1, kWeek + 2},
           {3, "ada", "me", 9, 5, true, 1, kWeek + 3},
           {4, "me", "ada", 4, 4, true, 1, kWeek + 4},
           {5, "me", "ada", 9, 5, true, 1, kWeek},
           {6, "me", "ada"}});

    EXPECT_EQ(db->get_user("me", kMonday + 10), (User{"me", "Me", {}, 4, 2, 1, 1, 7}));
    EXPECT_EQ(db->get_user("me", kMonday + kWeekSeconds), (User{"me", "Me"}));
    // Time 0 lies in a week so early that all six matches count, even the unplayed one. Without a
    // time the reported 9 is returned, and a friend's figures are the reported ones even with a
    // time.
    EXPECT_EQ(db->get_user("me", 0).value().g, 6);
    EXPECT_EQ(db->get_user("me").value().g, 9);
    EXPECT_EQ(db->get_user("ada", kMonday).value().g, 2);
}

// The last number tells the reports apart: repeating 3 is refused, while 4 pays again. A win with
// 0 is refused too, so two prizes are added to the initial 200.
TEST_F(Social, OnlyTheLatestWinnerCollectsAndOnlyOnce) {
    const auto report = [&](const LastWin& winner) {
        EXPECT_TRUE(db->storeFriends({}, winner));
        return db->collectWeeklyPrize();
    };
    EXPECT_EQ(report({"me", "Me", 0, 1}), WriteResult::Refused);
    EXPECT_EQ(report({"ada", "Ada", 3, 2}), WriteResult::Refused);
    EXPECT_EQ(report({"me", "Me", 6, 3}), WriteResult::Done);
    EXPECT_EQ(report({"me", "Me", 6, 3}), WriteResult::Refused);
    EXPECT_EQ(report({"me", "Me", 3, 4}), WriteResult::Done);

    EXPECT_EQ(db->balance(), 200 + 2 * kWeeklyPrize);
    EXPECT_EQ(db->get_last_win().size(), 3);
}

// Local results of 70 and 0 points are stored as 71 and 1, and the server's zeros do not erase
// them. The opponent's score and the time come from the server, while the names, the acceptance
// and the 15 stay as they were. Match 3 has nothing pending, so it takes both scores and counts as
// uploaded.
TEST_F(Social, AMergeKeepsWhatTheServerHasNotHeardYet) {
    merge({{1, "me", "ada", 0, 0, true, 15}, {2, "ada", "me", 0, 0, false, 15}, {3, "ada", "me"}});
    ASSERT_TRUE(db->storeMatchResult(1, Side::First, 70));
    ASSERT_TRUE(db->acceptMatch(2) && db->storeMatchResult(2, Side::Second, 0));

    merge({{1, "me", "ada", 0, 31, true, 2, 5},
           {2, "ada", "me", 41, 0, false, 2, 6},
           {3, "bo", "me", 9, 8, true, 2, 7}});

    EXPECT_THAT(db->get_partite(), ElementsAre(Partita{1, "me", "ada", 71, 31, true, 15, 5, false},
                                               Partita{2, "ada", "me", 41, 1, true, 15, 6, false},
                                               Partita{3, "ada", "me", 9, 8, true, 0, 7, true}));
    EXPECT_FALSE(db->storeMatchResult(4, Side::First, 70));
}

// Here the results are already marked as uploaded, so the pending flag no longer protects them. An
// older answer must still not reset a score, an acceptance or a time.
TEST_F(Social, AStalePollTakesNothingBack) {
    const std::vector<Partita> stale = {
        {1, "me", "ada", 0, 0, true}, {2, "ada", "me"}, {3, "me", "ada", 9, 0, true}};
    merge(stale);
    ASSERT_TRUE(db->storeMatchResult(1, Side::First, 70));
    ASSERT_TRUE(db->acceptMatch(2) && db->storeMatchResult(2, Side::Second, 40));
    for (const int id : {1, 2}) {
        ASSERT_EQ(db->markUploaded(uploadOf(stored(id), "me")), WriteResult::Done);
    }
    merge({{3, "me", "ada", 9, 5, true, 0, kWeek + 1}});

    const auto before = db->get_partite();
    merge(stale);
    EXPECT_EQ(db->get_partite(), before);
}

// Only match 1 is reported: it was known without ada's score and is now won 50 to 20. Match 2 is a
// draw, in match 3 ada has not played, and match 4 arrives already complete. The second merge
// changes nothing and so reports nothing.
TEST_F(Social, AWinThatAMergeRevealsIsReportedOnce) {
    merge({{1, "me", "ada", 50, 0, true}, {2, "me", "ada", 50, 0, true}, {3, "ada", "me"}});
    const std::vector<Partita> news = {{1, "me", "ada", 50, 20, true},
                                       {2, "me", "ada", 50, 50, true},
                                       {3, "ada", "me", 0, 50, true},
                                       {4, "me", "ada", 50, 20, true}};
    EXPECT_THAT(merge(news), ElementsAre(news[0]));
    EXPECT_THAT(merge(news), IsEmpty());
}

// The snapshot was taken before the result was stored, so it no longer matches the row. Marking
// the row anyway would keep the result from being sent.
TEST_F(Social, ALateAnswerToAnAcceptanceDoesNotMarkTheResultAsSent) {
    merge({{1, "ada", "me"}});
    ASSERT_TRUE(db->acceptMatch(1));
    const MatchUpload acceptance = uploadOf(stored(1), "me");
    ASSERT_TRUE(db->storeMatchResult(1, Side::Second, 0));

    EXPECT_EQ(db->markUploaded(acceptance), WriteResult::Refused);
    EXPECT_FALSE(stored(1).caricato);
    EXPECT_EQ(db->markUploaded(uploadOf(stored(1), "me")), WriteResult::Done);
    EXPECT_TRUE(stored(1).caricato);
}

}  // namespace
}  // namespace data
