/*
 * Checks that bodies move their nodes in content units, that contacts report the moment of impact,
 * and that gravity outlasts the world it was set in. The expected numbers follow from 30 units to
 * the metre and 60 steps a second, and the tests share one bouncing ball that stays put until the
 * physics is started.
 */
#include "bare_engine.hpp"

namespace engine {
namespace {

class Bodies : public BareEngine {
protected:
    Physics& physics = runtime.physics();
    Circle& ball = at(stage.add<Circle>(15), 100, 100);
    Body& body = physics.addBody(
        ball, {"ball", BodyType::Dynamic, {{.shape = Disc{15}, .density = 2.4F, .bounce = 0.5F}}});
};

TEST_F(Bodies, MoveInContentUnitsOnlyWhileTheWorldRuns) {
    run(1s);
    EXPECT_EQ(ball.y(), 100);

    physics.start();
    run(1s);
    EXPECT_NEAR(body.velocity().y, 9.8 * 30, 0.1);
    // Falling in 60 steps instead of smoothly adds about 294 / 120 = 2.5 units to the exact 147,
    // hence the wide tolerance.
    EXPECT_NEAR(ball.y(), 100 + 9.8 * 30 / 2, 3);

    ball.setPosition(300, 0);
    body.setVelocity({1000, 0});
    // The disc weighs 2.4 * pi * 0.5² = 1.885kg, so a step under 1000N adds 8.84m/s, or 265 units,
    // to the 1000 it has. The force acts 20 units above the centre, which also spins the ball to
    // about 2700 degrees a second.
    body.applyForce({1000, 0}, {300, -20});
    runtime.step();
    EXPECT_NEAR(body.velocity().x, 1265, 5);
    EXPECT_NEAR(body.spin(), 2700, 20);
    EXPECT_NEAR(ball.x(), 300 + 1265.0 / 60, 1);
}

TEST_F(Bodies, AContactCarriesItsOwnMomentAndMayChangeBodies) {
    physics.addBody(at(stage.add<Rect>(10, 400), 200, 100),
                    {"wall", BodyType::Static, {{boxPolygon(10, 400)}}});
    std::optional<Vec2> impact;
    body.onContact(ball, [&](const Contact& contact) {
        if (contact.phase != Contact::Phase::Began) return;
        EXPECT_EQ(contact.other.myName(), "wall");
        EXPECT_LT(body.velocity().x, 0) << "the bounce is over by now";
        // The contact keeps the speed from before the bounce, which the body itself no longer has
        // when the callback runs.
        impact = contact.velocity;
        body.setType(BodyType::Kinematic);
    });
    body.setVelocity({900, 0});
    physics.start();
    run(500ms);

    ASSERT_TRUE(impact);
    EXPECT_NEAR(impact->x, 900, 1);
    EXPECT_EQ(body.type(), BodyType::Kinematic);
}

TEST_F(Bodies, GravityHoldsUntilTheNextSettingEvenInTheNextWorld) {
    physics.setGravity({0, 0});
    physics.start();
    run(1s);
    EXPECT_EQ(ball.y(), 100);

    // The last body goes, and with it the world; the setting stays.
    ball.remove();
    run(kStep);
    Circle& next = at(stage.add<Circle>(15), 100, 100);
    Body& nextBody = physics.addBody(next, {"ball", BodyType::Kinematic, {{.shape = Disc{15}}}});
    run(1s);
    EXPECT_EQ(next.y(), 100);

    // A kinematic body turned dynamic takes velocity and gravity from then on.
    nextBody.setType(BodyType::Dynamic);
    nextBody.setVelocity({60, 0});
    physics.setGravity({0, kEarthGravity});
    run(1s);
    EXPECT_NEAR(next.x(), 160, 1);
    EXPECT_NEAR(nextBody.velocity().y, 9.8 * 30, 0.1);
}

}  // namespace
}  // namespace engine
