/*
 * Plays the two kick menus through a test session: a finger slides onto a ball, the ball flies
 * off, and the scene it leads to follows after a fixed delay. KickMenu supplies the touch paths
 * and reads the session's clock, so that delays are measured from the very move that kicked.
 * KickMenuTouches runs the touch rules on both menus, and two plain tests call the kick and flight
 * functions without a session. A ball takes no touch while it fades in, so a test waits about 400
 * ms after entry before it expects a kick.
 */
#include "scenes/earlier/menus/kick_menu.hpp"

#include <fmt/core.h>

#include "engine/audio.hpp"
#include "engine/physics.hpp"
#include "tests/support/scene_test.hpp"

namespace scenes {
namespace {

using namespace support;
using namespace testing;
using namespace std::chrono_literals;
using engine::Vec2;

// Scene units, with y growing downwards. The places below are fractions of them: the chooser ball
// comes to about (94.7, 220) and the time-with-points ball to (473.3, 240).
constexpr float kW = 568;
constexpr float kH = 320;
// Both menus stand the ball that leads to the chooser here, and the first menu its time-with-points
// ball at the right.
constexpr Vec2 kChooserBall{kW / 2 - kW / 3, kH - kH / 4 - kH / 16};
constexpr Vec2 kTimePointsBall{kW / 2 + kW / 3, kH - kH / 4};
constexpr Vec2 kBack{25, 25};

class KickMenu : public SceneTest {
protected:
    void enter(const std::string& scene) {
        // The scenes that the balls lead to may not be in the game yet; the test needs only their
        // names.
        for (const char* target : {"level_time_points", "level_arcade_points"}) {
            // A scene that is already defined is kept; otherwise an empty group takes the name,
            // which is enough to see the scene change.
            if (!runtime().scenes().defines(target)) {
                runtime().scenes().define(target, [](engine::Group& view) -> engine::Group& {
                    return view.add<engine::Group>();
                });
            }
        }
        session().enter(scene);
    }

    engine::Runtime& runtime() { return session().runtime(); }

    /// A move for every `step` units from one point to another, without lifting. Tells when the
    /// first move that set a ball flying came.
    std::optional<engine::Millis> slide(Vec2 from, Vec2 to, float step = 8) {
        std::optional<engine::Millis> kick;
        const Vec2 way = to - from;
        // Cut down to a whole number and at least one, so that a way shorter than `step` still
        // makes a move. A way of 80.6 at step 8 gives ten moves of about 8.06, which take 170 ms
        // with the wait after each.
        const int moves = std::max(1, static_cast<int>(way.length() / step));
        for (int i = 1; i <= moves; ++i) {
            session().move(from + way * (static_cast<float>(i) / static_cast<float>(moves)));
            // Asked after the move and before the wait, so the time is that of the move itself;
            // later moves leave it alone.
            if (!kick && aBallFlies()) kick = runtime().now();
            session().wait(17ms);
        }
        return kick;
    }

    // A dynamic body is what the tests take as the mark of a kicked ball. Returns the first one,
    // or null while none flies; the physics world keeps owning it, so use the pointer at once.
    const engine::Body* flying() {
        for (const auto& body : runtime().physics().bodies()) {
            if (body->type() == engine::BodyType::Dynamic) return body.get();
        }
        return nullptr;
    }
    bool aBallFlies() { return flying() != nullptr; }

    std::optional<engine::Millis> swipe(Vec2 from, Vec2 to, float step = 8) {
        session().down(from);
        const auto kick = slide(from, to, step);
        session().up(to);
        return kick;
    }

    /// The time from now until the scene changes.
    engine::Millis untilLeft() {
        const engine::Millis start = runtime().now();
        const std::string scene = runtime().scenes().currentName();
        // A scene that stays fails the test after three seconds but does not stop it; the time
        // waited is still returned.
        EXPECT_TRUE(
            session().waitUntil([&] { return runtime().scenes().currentName() != scene; }, 3s));
        return runtime().now() - start;
    }

    std::size_t ballsShown() {
        const auto images = look().images;
        return std::ranges::count_if(images, [](const playtest::Seen& seen) {
            return seen.name.starts_with("ball_") && !seen.name.starts_with("ball_om");
        });
    }
};

TEST_F(KickMenu, ASwipeOntoTheTimePointsBallEntersThatModeLaterWithGravityBack) {
    enter("settings - Copia");
    session().wait(400ms);
    EXPECT_EQ(runtime().physics().gravity(), Vec2(0, 0));
    const Vec2 start{kTimePointsBall.x - 80, kTimePointsBall.y + 10};
    session().down(start);
    const auto kickedAt = slide(start, kTimePointsBall);
    ASSERT_TRUE(kickedAt);
    session().up(kTimePointsBall);
    session().wait(200ms);
    EXPECT_EQ(ballsShown(), 1u) << "the others are gone";
    EXPECT_GT(flying()->velocity().x, 0) << "along the swipe";

    // Once kicked, nothing else counts: not another ball, not the back control.
    swipe({20, kChooserBall.y}, {170, kChooserBall.y});
    session().tap(kBack);
    untilLeft();
    EXPECT_THAT(look(), InScene("level_time_points"));
    // Counted from the kick, not from the release. The second swipe takes 18 moves of 17 ms, about
    // 306 ms, so it and the tap both fall inside the 1150 ms, while the menu is still there.
    EXPECT_NEAR((runtime().now() - *kickedAt).count(), 1150, 20);
    EXPECT_EQ(runtime().physics().gravity(), Vec2(0, engine::kEarthGravity));
}

TEST_F(KickMenu, TheBackControlLeadsToTheMenuAndAnswersFromTheStart) {
    enter("settings - Copia");
    session().wait(50ms);
    session().down(kBack);
    session().wait(50ms);
    session().up(kBack);
    EXPECT_NEAR(untilLeft().count(), 950, 20);
    EXPECT_THAT(look(), InScene("menu"));
    EXPECT_EQ(runtime().physics().gravity(), Vec2(0, engine::kEarthGravity));
}

TEST_F(KickMenu, AKickWithoutAMeasuredSpeedSendsTheBallSlowlyDownToTheLeft) {
    enter("settings - Copia");
    session().wait(400ms);
    // The circle is 20 across at full size; a step of 4 is too short to be measured.
    const float radius = 20 * kChooserBall.y / (kH - kH / 4);
    session().down({kChooserBall.x + radius + 1, kChooserBall.y});
    session().move({kChooserBall.x + radius - 3, kChooserBall.y});
    ASSERT_TRUE(aBallFlies());
    EXPECT_NEAR(flying()->velocity().x, -5, 1e-3);
    EXPECT_NEAR(flying()->velocity().y, 20, 1e-3);
    session().up({kChooserBall.x + radius - 3, kChooserBall.y});
    EXPECT_TRUE(session().waitUntil([&] { return look().scene == "theme_select"; }, 2s));
}

TEST_F(KickMenu, TheBackControlActsOnlyOnAReleaseThatStayedOnIt) {
    enter("settings - Copia");
    session().wait(400ms);
    session().down(kBack);
    slide(kBack, {kBack.x + 40, kBack.y});
    // Coming back before the release does not mend a press that has left the control.
    slide({kBack.x + 40, kBack.y}, kBack);
    session().up(kBack);
    session().down(kBack);
    session().cancel(kBack);
    // Longer than the 950 ms that an accepted release takes to change the scene.
    session().wait(1500ms);
    EXPECT_THAT(look(), InScene("settings - Copia"));
}

TEST_F(KickMenu, LeavingByAnyWayPutsGravityBack) {
    enter("settings con palle");
    session().wait(100ms);
    // No ball is kicked and no control pressed, so gravity has to come back with the end of the
    // scene itself, not only by the menu's own ways out.
    session().enter("level_arcade");
    EXPECT_EQ(runtime().physics().gravity(), Vec2(0, engine::kEarthGravity));
}

TEST_F(KickMenu, BothMenusPlayTheThemeOnlyWhenTheMusicSwitchIsOn) {
    for (const int song : {0, 1}) {
        sql(fmt::format("UPDATE vol_000 SET song = {}", song));
        for (const char* menu : {"settings - Copia", "settings con palle"}) {
            SCOPED_TRACE(fmt::format("{} with music {}", menu, song));
            // Silenced before each entry, or music from the round before could pass for this
            // menu's own.
            runtime().audio().stop(engine::Audio::kMusicChannel);
            enter(menu);
            session().wait(100ms);
            EXPECT_EQ(runtime().audio().busy(engine::Audio::kMusicChannel), song == 1);
        }
    }
}

TEST_F(KickMenu, TheBackgroundIsTheAmbienceInUseOrTheFirst) {
    sql("UPDATE ambientation_in_use_000 SET background = 3");
    enter("settings - Copia");
    EXPECT_THAT(look(), ShowsImage("ambience/background_menu_3.jpg"));
    sql("DELETE FROM ambientation_in_use_000");
    enter("settings con palle");
    EXPECT_THAT(look(), ShowsImage("ambience/background_menu_1.jpg"));
}

/// Both menus follow a touch on a ball alike, the variant since it arms a ball again.
class KickMenuTouches : public KickMenu, public WithParamInterface<const char*> {
protected:
    void SetUp() override {
        enter(GetParam());
        session().wait(400ms);
    }

    // The wait outlasts the 1150 ms between a kick and the change of scene, so false means that no
    // kick led to the chooser.
    bool leftForTheChooser() {
        session().wait(1500ms);
        return runtime().scenes().currentName() == "theme_select";
    }
};

TEST_P(KickMenuTouches, ASwipeThatBeginsOnABallKicksItOnlyAfterLeavingItsSquare) {
    const Vec2 far{kChooserBall.x + 60, kChooserBall.y};
    session().down(kChooserBall);
    // 25 units go beyond the circle, whose radius is about 18.3, but not beyond the square, so the
    // way back is no new arrival.
    slide(kChooserBall, {kChooserBall.x + 25, kChooserBall.y});
    slide({kChooserBall.x + 25, kChooserBall.y}, kChooserBall);
    EXPECT_FALSE(aBallFlies()) << "still on its square";
    slide(kChooserBall, far);
    slide(far, kChooserBall);
    EXPECT_TRUE(aBallFlies());
    session().up(kChooserBall);
    EXPECT_TRUE(leftForTheChooser());
}

TEST_P(KickMenuTouches, ATappedBallLetsSwipesPassUntilATouchBeginsOnIt) {
    const Vec2 left{20, kChooserBall.y};
    const Vec2 far{kChooserBall.x + 70, kChooserBall.y};
    // The tap disarms the ball: the swipe crosses it without effect, and only the touch that
    // begins on it makes it ready again.
    session().tap(kChooserBall);
    swipe(left, far);
    EXPECT_FALSE(aBallFlies());
    session().down(kChooserBall);
    slide(kChooserBall, far);
    slide(far, kChooserBall);
    session().up(kChooserBall);
    EXPECT_TRUE(leftForTheChooser());
}

TEST_P(KickMenuTouches, ASecondFingerNeitherKicksNorPresses) {
    // The first finger stays down elsewhere throughout, while the second makes the swipe and the
    // press that would count if it were alone.
    session().down({300, 100});
    session().down({20, kChooserBall.y}, 2);
    session().move({60, kChooserBall.y}, 2);
    session().move(kChooserBall, 2);
    session().up(kChooserBall, 2);
    session().down(kBack, 2);
    session().up(kBack, 2);
    session().up({300, 100});
    EXPECT_FALSE(aBallFlies());
    session().wait(1500ms);
    EXPECT_THAT(look(), InScene(GetParam()));
}

TEST_P(KickMenuTouches, TheBallsTakeNoTouchWhileTheyFadeIn) {
    enter(GetParam());
    session().wait(200ms);
    // Steps of 30 cross in five moves, 85 ms, so this swipe ends about 285 ms after entry. Steps
    // of 8 would take 306 ms and run on past the fade.
    swipe({20, kChooserBall.y}, {170, kChooserBall.y}, 30);
    EXPECT_FALSE(aBallFlies());
    session().wait(200ms);
    swipe({20, kChooserBall.y}, {170, kChooserBall.y});
    EXPECT_TRUE(leftForTheChooser());
}

INSTANTIATE_TEST_SUITE_P(Menus, KickMenuTouches, Values("settings - Copia", "settings con palle"));

TEST_F(KickMenu, TheVariantsNamelessServiceBallsLeaveForTheMenu) {
    enter("settings con palle");
    session().wait(400ms);
    const Vec2 openfeint{kW / 2 + kW / 6, kH - kH / 4 - kH / 16};
    const auto kickedAt = swipe({openfeint.x - 80, openfeint.y}, openfeint);
    ASSERT_TRUE(kickedAt);
    session().wait(200ms);
    EXPECT_EQ(ballsShown(), 1u) << "the other service ball goes too";
    untilLeft();
    EXPECT_NEAR((runtime().now() - *kickedAt).count(), 1150, 20);
    EXPECT_THAT(look(), InScene("menu"));
}

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
}

TEST(KickMenuRules, KicksKeepWithinTheirUnevenBounds) {
    // The bound depends on the sign: 1200 is cut to 1100 but -1200 to -1000. The 1099 below passes
    // on the y axis, so the 1000 there holds only for negative speeds.
    EXPECT_EQ(boundedKick({1200, -1200}), Vec2(1100, -1000));
    EXPECT_EQ(boundedKick({-300, 1099}), Vec2(-300, 1099));
}

TEST(KickMenuRules, TheSpinPullsHarderTheHigherARisingBallClimbs) {
    EXPECT_FALSE(flightForces({0.5F, 0.5F}, 100, 0)) << "slower than a unit a second is at rest";
    const auto falling = flightForces({30, 40}, 200, -50);
    ASSERT_TRUE(falling);
    // The speed of (30, 40) is 50, which makes the expected drag (-0.45, -0.8), against the flight
    // on both axes.
    expectNear(falling->drag, {-30.0F / (50 * 40.0F / 30), -40.0F / 50});
    expectNear(falling->spin, {-20, -4});
    const auto rising = flightForces({0, -300}, -200, -150);
    ASSERT_TRUE(rising);
    expectNear(rising->drag, {0, 1});
    expectNear(rising->spin, {-30, 6});
}

}  // namespace
}  // namespace scenes
