#include "kit/level/ball.hpp"
#include "kit/level/world_bodies.hpp"
#include "tests/support/kicking_test.hpp"

namespace scenes {
namespace {

using namespace support;
using namespace testing;

class RestingBall : public KickingTest, public WithParamInterface<const char*> {
protected:
    kit::Ball& theBall() { return static_cast<kit::Ball&>(ball().node()); }
};

// Nothing else would ever bring another ball, so the game could only be left.
TEST_P(RestingBall, OnTheCrossbarCanBeKickedOffIt) {
    session().enter(GetParam());
    ASSERT_TRUE(soon(ShowsText(HasSubstr("ready to START"))));
    kickOff();
    ASSERT_TRUE(session().waitUntil([&] { return playing(); }));
    session().wait(300ms);
    kickUp();
    putBall(body("Traversa").node().position() - Vec2{0, 20});
    session().wait(2s);
    ASSERT_EQ(ball().velocity(), Vec2{});
    ASSERT_EQ(ball().type(), engine::BodyType::Dynamic);
    EXPECT_FALSE(theBall().bandSparato);

    kick({-600, -300});
    EXPECT_TRUE(theBall().bandSparato);
    EXPECT_LT(ball().velocity().x, -10) << "it leaves the bar";
}

// Beside the screen, yet short of where a ball counts as out: the player could never reach it.
TEST_P(RestingBall, BesideTheScreenSinksAndTheNextComes) {
    session().enter(GetParam());
    ASSERT_TRUE(soon(ShowsText(HasSubstr("ready to START"))));
    kickOff();
    ASSERT_TRUE(session().waitUntil([&] { return playing(); }));
    session().wait(300ms);
    kickUp();
    // Something out there for it to rest on, as a goal's frame can be.
    auto& shelf = at(session().scene<kit::Scene>().add<engine::Rect>(40, 10), kW + 30, 200);
    kit::solidify(shelf, {"", engine::BodyType::Static, {{.shape = engine::boxPolygon(40, 10)}}});
    putBall({kW + 30, 180});
    ASSERT_TRUE(session().waitUntil([&] { return ball().type() != engine::BodyType::Dynamic; }));
    awaitBallOut();
    EXPECT_FALSE(theBall().bandSparato);
    EXPECT_EQ(ball().type(), engine::BodyType::Dynamic);
}

INSTANTIATE_TEST_SUITE_P(Scenes, RestingBall,
                         Values("introduction", "level_arcade", "level_arcade ultima  copia",
                                "level_arcade - Copia"));

}  // namespace
}  // namespace scenes
