/*
 * Exercises the tournament hub as Ann sees it, with Bob joined on the same test server. Further
 * players and matches are written straight into her database and show up after reenter() or after
 * a wait of ten seconds or more, when the hub refreshes. The tests read screen regions, lists and
 * the podium as strings of texts separated by semicolons. Some refuse writes or destroy the server
 * to see how failures are reported, so the order of those steps matters.
 */
#include "kit/social/standings_cards.hpp"
#include "tests/scenes/social/tournament_test.hpp"

namespace scenes {
namespace {

using engine::Key;

/// Ann is in the hub. Players beyond her and Bob exist in her database only.
class Hub : public Tournament {
protected:
    void SetUp() override {
        bob.join(*server, "Bob");
        ann.join(*server, "Ann");
        ann.openHub();
    }

    /// Player 901 has one win, 902 two, and so on.
    void addPlayers(int count, const std::string& name = "P") {
        std::vector<data::FriendReport> players;
        for (int i = 1; i <= count; ++i) {
            players.push_back({std::to_string(900 + i), name + std::to_string(i), i, i, 0});
        }
        ASSERT_TRUE(ann.game().db.storeFriends(players));
    }

    void reenter() {
        ann.session().enter(kHub);
        ann.session().wait(1500ms);
    }
};

TEST_F(Hub, CountsDownByTheServersClockAcrossTheEndOfTheWeek) {
    const engine::Box numbers{60, 25, 320, 50};
    // Moves the shared clock to 30 seconds before the week ends, so the turn happens within the
    // test.
    now += data::secondsLeftInWeek(now) - 30;
    ann.session().enter(kHub);
    ann.session().wait(500ms);
    EXPECT_EQ(ann.read(numbers), "0;0;0;0;");
    // Waiting for the last second lines the test up with the countdown. One second later it reads
    // a full seven days, and another second later 6 days, 23 hours, 59 minutes and 59 seconds.
    ASSERT_TRUE(ann.session().waitUntil([&] { return ann.read(numbers) == "0;0;0;1;"; }, 31s));
    ann.session().wait(1s);
    EXPECT_EQ(ann.read(numbers), "7;0;0;0;");
    ann.session().wait(1s);
    EXPECT_EQ(ann.read(numbers), "6;23;59;59;");
}

TEST_F(Hub, NewcomersJoinTheRankingAndPushThePlayerOffThePodium) {
    EXPECT_EQ(ann.podium(), "0 pt;#1;0 pt;#2;");
    addPlayers(5);
    ann.session().wait(11s);
    // A win is worth 3 points, so five wins give 15, four give 12 and three give 9. Ann and Bob
    // both have none and may come in either order, which is why her place can be 6 or 7.
    EXPECT_THAT(ann.podium(), MatchesRegex("15 pt;#1;12 pt;#2;9 pt;#3;0 pt;#[67];"));
    EXPECT_EQ(ann.read({0, 270, 568, 320}),
              "15 pt;12 pt;9 pt;6 pt;3 pt;0 pt;0 pt;#1;#2;#3;#4;#5;#6;#7;");

    // The second picture in the strip belongs to P4, who has the second most points.
    ann.tapAndWait({105, 270});
    EXPECT_THAT(ann.look(), AllOf(ShowsText("P4"), ShowsText("Games: 4"), ShowsText("Won: 4"),
                                  ShowsText("Lost: 0"), AtLayer(Layer::Popup)));
    ann.session().key(Key::Back);
    ASSERT_TRUE(ann.soon(AtLayer(Layer::Screen)));
    ann.tapAndWait({250, 190});
    EXPECT_THAT(ann.look(), AllOf(ShowsText("Ann"), ShowsText("Games: 0")));
    // Pressing select and then Back must lead out of the hub, so the first closes the popup and
    // does not leave it to swallow the key.
    ann.pressImage("tasto_select.png");
    ann.session().key(Key::Back);
    EXPECT_TRUE(ann.soon(InScene("level_select")));
}

TEST_F(Hub, GamesAreListedByWhatWaitsForThePlayerAndFollowTheDatabase) {
    addPlayers(1);
    const std::string me = ann.id();
    const std::int64_t week = data::weekStart(now);
    // A stored result is one higher than the one shown, and 0 means not played: 8 and 6 appear as
    // 7 and 5. Match 4 leads as a request, then comes 3, which Ann must play, then 2, where she
    // waits, then 1, which is finished. Match 5 is her own unanswered request, 6 comes from
    // someone who is not among her friends, and 7 ended before this week, so these three are left
    // out.
    const data::Partita matches[] = {
        {1, me, "901", 8, 6, true, 15, week + 5},  {2, me, "901", 3, 0, true, 15},
        {3, "901", me, 10, 0, true, 15},           {4, "901", me, 0, 0, false, 15},
        {5, me, "901", 0, 0, false, 15},           {6, "stranger", me, 0, 0, false, 15},
        {7, me, "901", 50, 40, true, 15, week - 5}};
    ASSERT_TRUE(ann.game().db.mergeMatches(matches));
    reenter();
    EXPECT_THAT(ann.list(), MatchesRegex("P1[^;]+;9;-;2;-;waiting...;7;-;5;"));

    // Accepting in the database alone is enough. After the wait, match 4 has moved below 3 and
    // reads as a game that nobody has played yet.
    ASSERT_TRUE(ann.game().db.acceptMatch(4));
    ann.session().wait(10s);
    EXPECT_EQ(ann.list(), "9;-;waiting...;-;2;-;waiting...;7;-;5;");
    // This is the play button of the top row, so match 3 must load, with Ann as its second side
    // because 901 was the challenger.
    ann.session().tap({475, 73});
    ASSERT_TRUE(ann.soon(InScene("level_sfida")));
    EXPECT_EQ(ann.game().loading.id_partita, 3);
    EXPECT_EQ(ann.game().loading.me, data::Side::Second);
}

TEST_F(Hub, AChallengeNeedsAnUnlockedThemeAndAFailureIsReported) {
    ann.pressText("Friends");
    ann.session().tapImage("tasto_facebook.png");
    ASSERT_TRUE(ann.soon(ShowsDialog(_)));
    ann.session().answer(ann.look().dialog->buttons.at(0));

    ann.pressImage(kPlayButton);
    const engine::Vec2 unlocked = ann.look().image("background_15_min.png").value().box.centre();
    // The next theme lies 75 units to the right and is locked, so a tap on it brings the notice.
    ann.tapAndWait(unlocked + engine::Vec2{75, 0});
    EXPECT_THAT(ann.look(), ShowsText("Blocked"));
    ann.pressText("Ok");
    // A drag can bring the locked theme to the front too. Select must then do nothing and keep the
    // popup open.
    ann.session().flick(unlocked, unlocked + engine::Vec2{30, 0}, 200ms);
    ann.session().wait(1s);
    ann.pressImage("tasto_select.png");
    EXPECT_THAT(ann.look(), AllOf(AtLayer(Layer::Popup), ShowsImage("lock.png")));

    // With the server gone the request cannot be sent. The popup closes and an error is shown
    // instead of a success message.
    server.reset();
    ann.tapAndWait(unlocked);
    ann.pressImage("tasto_select.png");
    EXPECT_THAT(ann.look(), AllOf(ShowsDialog("Error"), AtLayer(Layer::Screen)));
}

TEST_F(Hub, AnAcceptanceOrAPrizeThatCannotBeSavedSaysSoAndStaysOnOffer) {
    const data::Partita request[] = {{1, bob.id(), ann.id(), 0, 0, false, 15}};
    ASSERT_TRUE(ann.game().db.mergeMatches(request));
    ASSERT_TRUE(ann.game().db.storeFriends({}, data::LastWin{ann.id(), "Ann", 3, 5}));
    // The refusals come after the setup has written its rows and before the hub opens, so they hit
    // the acceptance and the collecting of the prize, not the preparation.
    ann.refuse("UPDATE ON partite");
    ann.refuse("UPDATE ON last_win");
    const int before = ann.game().db.balance();
    reenter();
    for (const char* button : {kPlayButton, "tasto_regalo.png"}) {
        ann.pressImage(button);
        // The button must still be there behind the dialog, so the player can try again.
        ASSERT_THAT(ann.look(), AllOf(ShowsDialog(_), ShowsImage(button), InScene(kHub)));
        ann.session().answer("OK");
    }
    EXPECT_THAT(ann.look(), Not(ShowsText("Congratulation")));
    EXPECT_EQ(ann.game().db.balance(), before);
}

TEST_F(Hub, DragsAndStrayFingersOpenNothing) {
    // Enough players to make the strip and the friends list longer than the screen, so that a drag
    // has somewhere to go.
    addPlayers(48);
    reenter();
    ann.session().flick({400, 270}, {100, 270}, 200ms);
    // The finger goes down near one end of the tab bar and comes up near the other. Neither place
    // counts as tapped, so the friends list stays closed.
    ann.session().down({500, 30});
    ann.session().move({200, 30});
    ann.session().up({200, 30});
    ann.session().wait(2s);
    EXPECT_THAT(ann.look(), AllOf(AtLayer(Layer::Screen), Not(ShowsText("#4")),
                                  Not(ShowsImage("tasto_facebook.png"))));

    ann.pressText("Friends");
    // The drag begins in the column of buttons on the right. It should scroll Bob out of view and
    // not press anything.
    ann.session().flick({528, 193}, {528, 60}, 200ms);
    ann.session().wait(2s);
    EXPECT_THAT(ann.look(), AllOf(AtLayer(Layer::Screen), Not(ShowsText("Bob"))));
}

TEST_F(Hub, OddNamesStayInTheirRowsAndPopups) {
    // One name is far too wide and the other is nothing but line breaks. Their lengths, 500 and
    // 40, double as ids to keep the two players apart.
    for (const std::string& name : {std::string(500, 'W'), std::string(40, '\n')}) {
        const data::FriendReport player[] = {{std::to_string(name.size()), name, 9, 9, 0}};
        ASSERT_TRUE(ann.game().db.storeFriends(player));
    }
    reenter();
    ann.pressText("Friends");
    ann.tapAndWait({40, 270});
    for (const playtest::Seen& text : ann.look().texts) {
        EXPECT_LE(text.box.height(), 60) << text.name;
        EXPECT_LE(text.box.width(), 200) << text.name;
    }
}

TEST_F(Hub, TheCardsThatNoScreenUsesShowTheirPlayer) {
    // The cards are built by hand on another scene. The second starts with no player and gets one
    // from aggiorna, while the first is built from an id alone.
    ann.session().enter("info");
    auto& scene = ann.session().scene<kit::Scene>();
    data::User user = ann.game().db.get_user(bob.id()).value();
    auto& row = at(kit::creaGruppoBuy(scene, ann.game(), {.id = user.id}, 1, ann.id()), 284, 30);
    auto& box = at(kit::creaPrimaEDopo(scene, ann.game(), {}, 1), 284, 110);
    at(kit::creaGruppoBuy2(scene, "3"), 284, 200);
    at(kit::creaProfiliPodioVuoto(scene), 284, 270);
    // Two games and two wins leave 0 draws and 0 losses. The 12 and the 7 are passed in
    // separately, and the 6 comes from the player's points.
    user.g = user.v = 2;
    user.punti = 6;
    row.aggiorna(user, 12);
    box.aggiorna(user, 7);
    ann.session().wait(400ms);
    EXPECT_THAT(ann.look(), AllOf(ShowsText("G: 2   -   W: 2   -   N: 0   -   L: 0"),
                                  ShowsText("12"), ShowsText("7"), ShowsText("6 pt.")));
    // Bob's photo must appear twice, once for each of the two cards that were updated.
    EXPECT_THAT(ann.look().images, Contains(Field(&playtest::Seen::name, bob.photo())).Times(2));
}

}  // namespace
}  // namespace scenes
