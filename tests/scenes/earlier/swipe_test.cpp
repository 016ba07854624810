#include "tests/support/kicking_test.hpp"

namespace scenes {
namespace {

using namespace support;
using namespace testing;

class Swipe : public KickingTest, public WithParamInterface<const char*> {};

// The finger's pace over its last step is the kick, however long ago another touch last moved.
TEST_P(Swipe, AFingerPutDownBesideTheBallKicksItAtItsPace) {
    session().enter(GetParam());
    ASSERT_TRUE(soon(ShowsText(HasSubstr("ready to START"))));
    kickOff();
    session().wait(2s);
    putBall({200, 150});
    session().down({150, 150});
    session().wait(engine::kStep);
    session().move({200, 150});
    // 50 units in one step is 3000 a second, more than any kick gives.
    EXPECT_GT(ball().velocity().x, 500);
}

INSTANTIATE_TEST_SUITE_P(Scenes, Swipe,
                         Values("introduction", "introduction2", "level_arcade",
                                "level_arcade ultima  copia"));

/// The time mode's stroke through the ball and its move onto it, long after the finger that
/// started the game last moved.
class TimeSwipe : public KickingTest,
                  public WithParamInterface<std::pair<engine::Vec2, engine::Vec2>> {};

TEST_P(TimeSwipe, AFingerPutDownBesideTheBallKicksItAtItsPace) {
    session().enter("level_time");
    ASSERT_TRUE(soon(ShowsText("Tap on screen to START")));
    session().flick({100, 250}, {160, 250}, 50ms);
    session().wait(2s);
    putBall({200, 150});
    const auto [from, to] = GetParam();
    session().down(from);
    session().wait(engine::kStep);
    session().move(to);
    EXPECT_GT(ball().velocity().x, 500);
}

INSTANTIATE_TEST_SUITE_P(Strokes, TimeSwipe,
                         Values(std::pair{engine::Vec2{150, 140}, engine::Vec2{250, 160}},
                                std::pair{engine::Vec2{150, 150}, engine::Vec2{200, 150}}));

class ServedBall : public KickingTest {};

TEST_F(ServedBall, CanBeKickedInTheFrameItComes) {
    session().enter("introduction");
    ASSERT_TRUE(soon(ShowsText(HasSubstr("ready to START"))));
    kickOff();
    miss();
    const Vec2 place = ballPlace();
    session().down(place - Vec2{50, 0});
    session().move(place);
    EXPECT_GT(ball().velocity().x, 500);
}

}  // namespace
}  // namespace scenes
