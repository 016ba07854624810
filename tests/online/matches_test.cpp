/*
 * Follows matches through challenge, poll, play and upload. Two loops run on the game's clock,
 * which `wait` moves on: the poll brings in matches and ends with its scene, while the upload loop
 * outlives the scene and repeats a result until the server answers "1". Most tests set up matches
 * through a poll, act on them, and then compare the open requests with the exact lines expected.
 */
#include "tests/online/scripted_game.hpp"

namespace online {
namespace {

using data::Side;

struct Matches : testing::Test, ScriptedGame {
    Matches() { enterHub(); }

    // A score travels as one more than was played, since 0 stands for a turn not yet played: 25 is
    // sent as 26, and 0 as 1. `post` is the player's side, 1 for `g1` and 2 for `g2`.
    static std::string uploadLine(int partita, int punti, int post) {
        return fmt::format(
            "POST "
            "http://s/zentorra/sincronizza_partita.php?partita={}&punti={}&post={}&date={}&acc=1",
            partita, punti, post, kThisWeek + 1000);
    }
};

TEST_F(Matches, AChallengeIsConfirmedOrRaisesItsAlert) {
    const auto send = [&] { online.sendChallenge(*scene, "2", 15, [&] { shown += "sent;"; }); };
    send();
    EXPECT_TRUE(native.activityShown());
    EXPECT_EQ(answer("sfida", "1"), "POST http://s/zentorra/sfida_gioc.php?id=1&id2=2&tema=15");
    EXPECT_EQ(look(), "sent;");
    send();
    // The body alone would confirm the challenge; the status has to overrule it.
    answer("sfida", "1", 500);
    EXPECT_EQ(look(), "Error: Can't access the server;");
    send();
    fail("sfida");
    EXPECT_EQ(look(), "Error: Internet connection Error;");
    send();
    leaveScene();
    answer("sfida", "1");
    EXPECT_EQ(look(), "");
    EXPECT_FALSE(native.activityShown());
}

TEST_F(Matches, EveryRequestBearsTheLoginUntilTheLogout) {
    online.sendChallenge(*scene, "2", 15, [] {});
    pollMatches();
    for (const char* request : {"sfida", "get_partite"}) {
        EXPECT_THAT(headersOf(request),
                    ElementsAre("Authorization: Bearer " + std::string(64, 'a')));
    }
    online.logout();
    wait(20ms);
    online.fetchTime(*scene, [](std::int64_t) {});
    EXPECT_THAT(headersOf("get_time"), IsEmpty());
}

TEST_F(Matches, ThePollLastsAsLongAsItsListButALateReplyStillCounts) {
    pollMatches();
    EXPECT_EQ(
        answer("get_partite", dataOf({match(1, "2", "1", 0, 0, 0), match(7, "2", "3", 1, 1, 1)})),
        "POST http://s/zentorra/get_partite.php?id=1");
    EXPECT_EQ(look(), "badge 1;");
    EXPECT_EQ(db.get_partita(7), std::nullopt) << "not the player's match";

    // The next poll falls between 9.7 and 9.8 seconds after the answer. It is already open when
    // the scene goes, so its reply is still stored and sets the badge, but no further poll
    // follows.
    wait(9700ms);
    EXPECT_THAT(open(), IsEmpty());
    wait(100ms);
    leaveScene();
    const std::string late = dataOf({match(1, "2", "1", 0, 0, 0), match(2, "1", "3", 0, 5, 1)});
    answer("get_partite", late);
    EXPECT_EQ(look(), "");
    EXPECT_EQ(native.badgeNumber(), 2);
    EXPECT_EQ(files()["partite.json"], late);
    wait(20s);
    EXPECT_THAT(open(), IsEmpty());
}

TEST_F(Matches, AWinIsPostedOnceByWhateverRevealsIt) {
    // Match 2 is won at once, 25 against the stored 11, which means 10. Match 1 stays open until a
    // poll brings the opponent's 1, a score of 0 against the player's 30.
    receiveMatches({match(1, "2", "1", 0, 31, 1), match(2, "1", "3", 0, 11, 1)});
    EXPECT_TRUE(online.finishMatch(2, Side::First, 25));
    EXPECT_EQ(answer("won_against", "{}"),
              "POST http://s/graph/me/fennimax_kq:won_against?profile=3&p_i=25&p_ii=10&c=0");
    EXPECT_EQ(answer("sincronizza", "1"), uploadLine(2, 26, 1));

    // The second poll repeats the first, and neither win may be posted again.
    for (int poll = 0; poll < 2; ++poll) {
        receiveMatches({match(1, "2", "1", 1, 31, 1), match(2, "1", "3", 26, 11, 1)});
    }
    online.postTournamentWin(6);
    EXPECT_THAT(
        open(),
        ElementsAre("POST http://s/graph/me/fennimax_kq:won_against?profile=2&p_i=0&p_ii=30&c=0",
                    "POST http://s/graph/me/fennimax_kq:win?points=6&c=0&tournament=77"));
}

TEST_F(Matches, OneUploadLoopRepeatsUntilConfirmedAndRestsDuringPlay) {
    receiveMatches({match(1, "2", "1", 0, 0, 0), match(2, "3", "1", 0, 0, 0)});
    ASSERT_TRUE(db.acceptMatch(1));
    online.startUploadLoop();
    online.startUploadLoop();
    leaveScene();
    EXPECT_THAT(open(), ElementsAre(uploadLine(1, 0, 2)));
    // "0" leaves the match unconfirmed, so it is due again, but not while the flag below is set.
    answer("sincronizza", "0");

    online.facebook.sincronizza_band = true;
    wait(10s);
    EXPECT_THAT(open(), IsEmpty());
    online.facebook.sincronizza_band = false;
    wait(10s);
    answer("sincronizza", "1");
    wait(10s);
    EXPECT_THAT(open(), IsEmpty());
}

TEST_F(Matches, ALateAnswerToAnAcceptanceDoesNotLoseTheResult) {
    receiveMatches({match(1, "2", "1", 0, 0, 0)});
    ASSERT_TRUE(db.acceptMatch(1));
    online.startUploadLoop();
    // Two uploads are now open, the acceptance with 0 and the result with 41. The result is lost
    // and the acceptance confirmed, which must not mark the result as delivered. The poll then
    // brings the server's older 0, which must not replace the stored 41 either.
    online.finishMatch(1, Side::Second, 40);
    fail("punti=41");
    answer("punti=0", "1");

    receiveMatches({match(1, "2", "1", 0, 0, 1)});
    leaveScene();
    wait(10s);
    EXPECT_THAT(open(), ElementsAre(uploadLine(1, 41, 2)));
}

TEST_F(Matches, AResultThatCannotBeStoredRaisesAnAlertAndIsStillSent) {
    receiveMatches({match(1, "1", "2", 0, 0, 1)});
    look();
    // From here on each update of the table fails, so the upload cannot rely on the stored row.
    breakWrites("UPDATE ON partite");
    EXPECT_FALSE(online.finishMatch(1, Side::First, 0));
    EXPECT_EQ(look(), "Error: The result could not be saved on this device;");
    EXPECT_THAT(open(), ElementsAre(uploadLine(1, 1, 1)));
}

}  // namespace
}  // namespace online
