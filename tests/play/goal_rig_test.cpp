#include "play/goal_rig.hpp"

#include "tests/support/scene_test.hpp"

namespace play {
namespace {

using namespace std::chrono_literals;
using namespace support;
using namespace testing;

class GoalRig : public SceneTest {};

// The net is shaken at every touch, and a ball may touch it again before the bulge is over.
TEST_F(GoalRig, ABulgePlayedAgainStartsOverAndEndsOnTheLayer) {
    session().runtime().scenes().define(
        "empty", [](engine::Group& view) -> engine::Group& { return view.add<engine::Group>(); });
    session().enter("empty");
    auto& layer = session().scene<engine::Group>().add<GoalLayer>("porta", 1, true);
    layer.play();
    session().wait(5 * engine::kStep);
    layer.play();
    EXPECT_THAT(look(), ShowsImage("ambience/porta_1_1.png"));
    session().wait(500ms);
    EXPECT_THAT(look(), ShowsImage("ambience/porta_1.png"));
}

}  // namespace
}  // namespace play
