#include "kit/tutorial.hpp"
#include "tests/scenes/level/level_test.hpp"

namespace scenes {
namespace {

TEST_F(Level, WaitsForATapAndCountsDownOnce) {
    session().enter("brasilia", {.id = 5});
    session().wait(5s);
    session().key(Key::Back);
    EXPECT_THAT(look(), AllOf(ShowsText(HasSubstr("START")), AtLayer(Layer::Screen)));
    for (const char* figure : {"3", "2", "1"}) {
        session().tap({100, 100});
        session().wait(500ms);
        session().key(Key::Back);
        EXPECT_THAT(look().texts, ElementsAre(Field(&playtest::Seen::name, figure)));
        session().wait(450ms);
    }
    session().wait(700ms);
    EXPECT_FALSE(playing());
    session().wait(400ms);
    EXPECT_THAT(look(), AllOf(Played("fischio.mp3"), ShowsText("00:29"), AtLayer(Layer::Screen)));
    EXPECT_TRUE(playing());
}

TEST_F(Level, IsSilentWithEffectsOff) {
    ASSERT_TRUE(game().db.setSound(false));
    play("lim = 1");
    score();
    miss();
    awaitEndButtons();
    EXPECT_THAT(look().sounds, Each("fennimax_theme_song.mp3"));
}

TEST_F(Level, TheFirstLevelShowsItsCardsInOrderAndOnce) {
    const auto cardsSeen = [&] {
        session().enter("brasilia", {.id = data::kFirstLevel});
        kickOff();
        auto& scene = session().scene<kit::Scene>();
        std::vector<int> cards;
        for (int balls = 0; balls < 10; ++balls) {
            while (!scene.spiegazioni().empty() && cards.size() < 10) {
                cards.push_back(scene.spiegazioni().front()->base_id);
                session().key(Key::Back);
                kick({0, -900});
                EXPECT_THAT(look(), AllOf(AtLayer(Layer::Tutorial), Not(Played("dito.mp3"))));
                session().wait(1s);
                session().tap({10, 150});
                session().wait(450ms);
            }
            score();
            look();
        }
        return cards;
    };
    EXPECT_THAT(cardsSeen(), ElementsAre(8, 9, 10, 11, 12, 13));
    EXPECT_THAT(cardsSeen(), IsEmpty());
}

TEST_F(Level, ACardThatComesAsThePausePanelLeavesCanBeTappedAway) {
    ASSERT_TRUE(game().db.markTutorialDone(8));
    session().enter("brasilia", {.id = data::kFirstLevel});
    kickOff();
    session().wait(400ms);
    putBall({-60, 100}, {-900, 0});
    session().key(Key::Back);
    session().wait(300ms);
    session().key(Key::Back);
    session().wait(1s);
    EXPECT_THAT(look(), AtLayer(Layer::Tutorial));
    session().tap({10, 150});
    EXPECT_TRUE(soon(AtLayer(Layer::Screen)));
}

TEST_F(Level, APauseInMidFlightChangesNeitherTheFlightNorTheClock) {
    play("lim = 30, tipe = 2", {.last_stars = {true, false, false}});
    score();
    EXPECT_THAT(look(), ShowsText("Points: 141"));

    play("lim = 30, tipe = 2", {.last_stars = {true, false, false}});
    session().wait(500ms);
    shootAtGoal();
    session().tapImage("tasto_pausa.png");
    const Vec2 frozen = ballPlace();
    session().key(Key::Back);  // Ignored while the panel slides.
    session().wait(10s);
    EXPECT_EQ(ballPlace(), frozen);
    EXPECT_THAT(look(), AllOf(ShowsText("Score at least 300 points"), ShowsText("100"),
                              Not(ShowsText("50")), Not(ShowsImage("tasto_pausa.png"))));

    session().tapImage("tasto_resume.png");
    awaitBallOut();
    EXPECT_THAT(look(), AllOf(ShowsText("Points: 141"), ShowsText("00:28"), AtLayer(Layer::Screen),
                              Not(ShowsImage("tasto_resume.png"))));
    EXPECT_EQ(look().image("tasto_pausa.png").value().box.centre(), (Vec2{kW - 30, 30}));
}

TEST_F(Level, LeavingDuringAGoalStoresNothingAndLeavesNothingBehind) {
    session().enter("brasilia", {.id = kId});
    session().wait(1s);
    const engine::Census fresh = session().runtime().census();

    play("lim = 5, points = 70", {.aiuto = true});
    shootAtGoal();
    ASSERT_TRUE(session().waitUntil([&] { return Value(look(), Played("goal.mp3")); }));
    session().key(Key::Menu);
    session().wait(250ms);
    const Vec2 retry = look().image("tasto_retry.png").value().box.centre();
    session().down(retry);
    session().up(retry);
    ASSERT_THAT(look(), AllOf(AtLayer(Layer::Busy), Not(ShowsText("141"))));
    session().key(Key::Back);

    ASSERT_TRUE(soon(InScene("cambiaScena")));
    EXPECT_THAT(look().calls,
                ElementsAre(playtest::Call{"gameNetwork", "setHighScore", {"classifica_punti", 70}},
                            playtest::Call{"gameNetwork", "setHighScore", {"classifica_goal", 0}}));
    EXPECT_FALSE(game().online.facebook.sincronizza_band);
    ASSERT_TRUE(soon(InScene("brasilia")));
    session().wait(1s);
    EXPECT_EQ(session().runtime().census(), fresh);
    EXPECT_EQ(record().goals, 0);
    EXPECT_THAT(game().db.get_aiuti_usati(), SizeIs(1));
}

}  // namespace
}  // namespace scenes
