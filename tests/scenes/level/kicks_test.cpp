#include <set>

#include "data/content_bounds.hpp"
#include "tests/scenes/level/level_test.hpp"

namespace scenes {
namespace {

TEST_F(Level, OnlyTheFirstFingerKicksAndOnlyWhenItMoves) {
    play("lim = 5");
    session().tap(ballPlace());
    session().down({50, 50}, 2);
    kick({1500, -300});
    EXPECT_THAT(look(), Not(Played("dito.mp3")));
    session().up({50, 50}, 2);

    kick({0, -3000});
    EXPECT_THAT(look(), AllOf(Played("dito.mp3"), Played("fire.mp3")));
    EXPECT_NEAR(ball().velocity().y, -1000, 1);
    kick({1500, 0});
    EXPECT_NEAR(ball().velocity().x, 0, 1) << "one kick for each ball";
}

TEST_F(Level, AKickAboveTheCentreSpinsTheBallAndBendsItsFlightDown) {
    const auto heightAtGoal = [&](float offCentre) {
        play("lim = 5");
        putBall({100, 100});
        session().wait(engine::kStep);
        session().flick({-10, 100 + offCentre}, {90, 100 + offCentre}, 50ms);
        EXPECT_TRUE(session().waitUntil([&] { return ballPlace().x > 480; }));
        return ballPlace().y;
    };
    const float straight = heightAtGoal(0);
    EXPECT_GT(heightAtGoal(-20), straight + 20);
    EXPECT_LT(heightAtGoal(20), straight - 20);
}

TEST_F(Level, GoalsScoreBySpeedHeightAndCrossbar) {
    play("lim = 5, shot = 100");
    kickUp();
    crossLine(kH - 62, 300);
    awaitBallOut();
    EXPECT_THAT(look(), AllOf(ShowsText("Points: 12"), ShowsText("Best Shot: 100")));

    kickUp();
    bounceOffCrossbar();
    EXPECT_THAT(look(), AllOf(ShowsText("x2"), ShowsImage("cerchio3.png"), Played("traversa.mp3")));
    crossLine(kH - 80, 500);
    kick({0, -2000});  // Too late: the ball is in the net.
    awaitBallOut();
    EXPECT_THAT(look(),
                AllOf(ShowsText("Points: 172"), ShowsText("Best Shot: 160"), Not(ShowsText("x2"))));

    kickUp();
    bounceOffCrossbar();
    kickUp();
    crossLine(kH - 80, 500);
    awaitBallOut();
    EXPECT_THAT(look(), ShowsText("Points: 252"));

    kick({0, -2000});
    ASSERT_TRUE(soon(ShowsImage("freccia_palla.png")));
    crossLine(kH - 62, 300);
    awaitBallOut();

    EXPECT_EQ(missToTheEnd(), 5) << "goals are no errors";
    EXPECT_EQ(
        static_cast<data::Results>(record()),
        (data::Results{.goals = 4, .points = 264, .shot = 160, .tr = 2, .m_tr = 1, .air = 1}));
}

TEST_F(Level, AFanOfRealKicksScoresWhatTheBallDidAtTheLine) {
    play("lim = 29");
    std::set<std::pair<int, int>> kindsOfGoal;
    for (float lift = 100; lift < 700; lift += 10) {
        session().wait(500ms);
        kick({900, -lift});
        int multiplier = 1;
        bool offTheBar = false;
        playtest::SeenBody before = look().body("ball").value();
        for (bool gone = false; !gone;) {
            session().wait(engine::kStep);
            const playtest::Look now = look();
            const playtest::SeenBody last = std::exchange(before, now.body("ball").value());
            gone = (before.position - last.position).length() > 60;
            if (Value(now, Played("traversa.mp3"))) {
                ++multiplier;
                // A ball that grazes the bar on its way in still counts by its height.
                offTheBar = before.velocity.x < last.velocity.x / 2;
            }
            if (Value(now, Played("goal.mp3"))) {
                const int height = offTheBar ? 4 : std::max(1.0F, (kH - 25 - last.position.y) / 23);
                const int pace = static_cast<int>(multiplier * last.velocity.length() / 25);
                session().wait(350ms);
                EXPECT_THAT(look(), ShowsText(std::to_string(pace * height))) << lift;
                kindsOfGoal.insert({multiplier, height});
            } else if (offTheBar && before.position.x < 440) {
                const Vec2 aim = Vec2{kW - 40, kH - 100} - before.position;
                kick(aim * (700 / aim.length()));
                offTheBar = false;
            }
            ASSERT_LT(session().runtime().now(), 10min);
        }
    }
    EXPECT_THAT(kindsOfGoal, IsSupersetOf({Pair(1, 1), Pair(1, 2), Pair(1, 3)}));
    EXPECT_THAT(kindsOfGoal, Contains(Pair(2, _)));
}

TEST_F(Level, AHardShotCountsWithItsFullSpeedWhereverTheStepsFall) {
    play("lim = 29");
    for (int shift = 0; shift < 20; ++shift) {
        kickUp();
        putBall({400 + static_cast<float>(shift), kH - 112}, {1272, 0});
        awaitBallOut();
        EXPECT_THAT(look(), AllOf(ShowsText("150"), Played("rete.mp3"))) << shift;
    }
}

TEST_F(Level, TheBullsEyeCountsBallsFromTheLeftByTheirAim) {
    play("lim = 5, eye = 1");
    const auto pass = [&](float offCentre, float direction) {
        const Vec2 lead{-24 * direction, offCentre};
        body("Eye").node().setY(150);
        body("Eye").setVelocity({});
        putBall(body("Eye").node().position() + lead, {60 * direction, -15});
        session().wait(200ms);
        putBall({100, 100});
        session().wait(100ms);
    };
    pass(0, -1);
    EXPECT_THAT(look(), AllOf(ShowsText("Points: 0"), Not(Played("explosion.mp3"))));
    kickUp();
    int total = 0;
    for (const auto& [offCentre, points] : {std::pair{0, 200}, {-8, 90}, {12, 30}, {-17, 10}}) {
        pass(static_cast<float>(offCentre), 1);
        total += points;
        EXPECT_THAT(look(), ShowsText("Points: " + std::to_string(total))) << offCentre;
    }
    missToTheEnd();
    EXPECT_EQ(static_cast<data::Results>(record()),
              (data::Results{.points = 330, .eyes = 4, .center_eyes = 1}));
}

TEST_F(Level, TheGloveDeflectsWithItsEdgeAndCatchesWithItsPalm) {
    play("lim = 1, guanto = 1");
    const auto meetGlove = [&](float offCentre) {
        kickUp();
        look();
        putBall(body("Guanto").node().position() + Vec2{-45, offCentre}, {500, 50});
        session().wait(100ms);
        EXPECT_THAT(look(), Played("rimbalzo_terra.mp3"));
    };
    meetGlove(20);
    EXPECT_THAT(look(), ShowsImage("cerchio3.png"));
    putBall({100, 100});
    session().wait(engine::kStep);

    meetGlove(0);
    const auto held = look().image("ball_15.png").value().box.centre();
    EXPECT_NEAR((held - body("Guanto").node().position()).length(), 18, 0.01);
    kick({0, -2000});
    awaitBallOut();
    EXPECT_FALSE(playing()) << "a catch is an error";
}

TEST_F(Level, AKickedBallAtRestSinksWhereverItLiesButAnUnkickedOneWaits) {
    play("lim = 3, muro = 1, muro_h = 140, palla_x = 4");
    const Vec2 onTheWall{kW / 2, kH - 44 - 140 - 16};
    putBall(onTheWall);
    session().wait(5s);
    ASSERT_LT((ballPlace() - onTheWall).length(), 2);

    for (const Vec2 place : {onTheWall, Vec2{kW - 40, kH - 44 - 95 - 14}, Vec2{100, kH - 60}}) {
        ASSERT_TRUE(playing());
        kickUp();
        putBall(place);
        const auto start = session().runtime().now();
        awaitBallOut();
        EXPECT_LT(session().runtime().now() - start, 2500ms);
    }
    EXPECT_FALSE(playing());
}

TEST_F(Level, EveryThemesPitchBearsTheBall) {
    for (int theme = 1; theme <= data::kThemes; ++theme) {
        session().enter("brasilia", {.id = data::kTrainingLevel, .tema = theme});
        kickOff();
        putBall({kW / 2, kH - 70});
        session().wait(1s);
        EXPECT_NEAR(ballPlace().y, kH - 59, 6) << theme;
        EXPECT_THAT(look(), ShowsImage("campo_" + std::to_string(theme) + ".png"));
    }
}

TEST_F(Level, TheSameSeedAndInputGiveTheSameGame) {
    const auto transcript = [&](std::uint64_t seed) {
        quit();
        options.seed = seed;
        play("lim = 29, palla_ferma = 0, palla_x = 0, palla_errore = 1, guanto = 1, eye = 1");
        std::string seen;
        for (int i = 0; i < 20; ++i) {
            session().wait(900ms);
            kick({1800, -300});
            seen += toJson(look());
        }
        return seen;
    };
    const std::string first = transcript(5);
    EXPECT_TRUE(first == transcript(5));
    EXPECT_FALSE(first == transcript(6));
}

}  // namespace
}  // namespace scenes
