#include <fstream>

#include "kit/level/end_panel.hpp"
#include "tests/scenes/level/level_test.hpp"

namespace scenes {
namespace {

TEST(Reveal, PopsTheNewStarsInOrderBeforeTheButtons) {
    const std::pair<data::Stars, std::string> cases[] = {
        {{0, 0, 0}, "-"},    {{0, 0, 1}, "3-"},  {{0, 1, 0}, "2--"},  {{0, 1, 1}, "23-"},
        {{1, 0, 0}, "1---"}, {{1, 0, 1}, "13-"}, {{1, 1, 0}, "12--"}, {{1, 1, 1}, "123-"},
    };
    for (const auto& [newlyMet, expected] : cases) {
        std::string ticks;
        for (const auto star : kit::revealSchedule(newlyMet)) {
            ticks += star ? std::to_string(*star + 1) : "-";
        }
        EXPECT_EQ(ticks, expected);
    }
}

TEST_F(Level, NewStarsPayOnceAndARetryPaysOnlyForFurtherOnes) {
    const auto finishWith = [&](int goals) {
        for (int i = 0; i < goals; ++i) score();
        miss();
        awaitEndButtons();
    };
    const auto retry = [&] {
        session().tapImage("tasto_retry.png");
        ASSERT_TRUE(soon(ShowsText(HasSubstr("START"))));
        kickOff();
    };
    play("lim = 1");
    finishWith(3);
    EXPECT_THAT(look(), AllOf(ShowsText("423/500"), ShowsText("150 x"), Played("stella.mp3"),
                              Not(ShowsImage("tasto_facebook.png"))));
    EXPECT_EQ(game().db.balance(), 350);

    retry();
    finishWith(1);
    EXPECT_THAT(look(), AllOf(ShowsText("423/500"), ShowsText("0 x"), ShowsText("423")));
    EXPECT_EQ(game().db.balance(), 350);

    retry();
    finishWith(4);
    EXPECT_THAT(look(), AllOf(ShowsText("564/500"), ShowsText("150 x"), ShowsText("423")));
    EXPECT_EQ(game().db.balance(), 500);

    session().tapImage("tasto_menu.png");
    ASSERT_TRUE(soon(InScene("cambiaScena")));
    EXPECT_EQ(game().loading.scene, "mappa");
    EXPECT_EQ(game().loading.last_stars, (data::Stars{true, true, true}));
    EXPECT_EQ(game().loading.last_stars2, data::Stars{});
}

TEST_F(Level, RewardsAndTargetsPastThirtyTwoBitsShowAndPayWholeAndNoneBelowZero) {
    play("lim = 1, soldi1 = 3000000000, soldi2 = -5, obbb_target = 3000000000");
    for (int i = 0; i < 3; ++i) score();
    miss();
    awaitEndButtons();
    EXPECT_THAT(look(), AllOf(ShowsText("3000000000 x"), ShowsText("423/3000000000"),
                              ShowsText("150"), Not(ShowsText(HasSubstr("-5")))));
    EXPECT_EQ(game().db.balance(), 3'000'000'200);
}

TEST_F(Level, AResultThatCannotBeSavedWinsNothingAndSaysSo) {
    play("lim = 1");
    refuse("INSERT ON soldi");
    score();
    miss();
    EXPECT_THAT(look().dialog.value().message, HasSubstr("could not be saved"));
    session().answer("OK");
    awaitEndButtons();
    EXPECT_THAT(look(), AllOf(ShowsText("0/100"), ShowsText("0 x"),
                              Not(ShowsImage("stella_piena_ob.png"))));
    EXPECT_EQ(record().points, 0);
    EXPECT_EQ(game().loading.last_stars, data::Stars{});
}

TEST_F(Level, ALoggedInPlayerSeesHisFriendsAndPostsByHandOrAutomatically) {
    logIn("Ann");
    const data::FriendReport friends[] = {{"901", "Bea"}, {"902", "Cal"}};
    ASSERT_TRUE(game().db.storeFriends(friends));
    std::ofstream(dataDir.path() / "901.json")
        << R"({"data": [{"from": {"id": "901", "name": "Bea"}, "data": {"level": {"id": ")"
        << record().file << R"("}, "points": 777, "stars": 3}}]})";
    std::ofstream(dataDir.path() / "902.json") << R"({"data": [{"from": )";
    const std::string post = "me/fennimax_kq:complete?points=141&stars=1&c=0";

    for (const bool automatic : {false, true}) {
        ASSERT_TRUE(game().db.setPublish(automatic));
        play("lim = 1");
        score();
        miss();
        awaitEndButtons();
        const playtest::Look end = session().glance();
        EXPECT_THAT(end, AllOf(ShowsText("Bea"), ShowsText("777"), Not(ShowsText("Cal"))));
        EXPECT_GT(end.text("777").value().box.left, 300);
        ASSERT_EQ(end.image("tasto_facebook.png").has_value(), !automatic);
        if (!automatic) {
            session().tapImage("tasto_facebook.png");
            session().tapImage("tasto_facebook.png");
        }
        EXPECT_THAT(posts(), AllOf(Each(post), SizeIs(automatic ? 1 : 2)));
    }
}

}  // namespace
}  // namespace scenes
