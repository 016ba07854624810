#include "kit/level/ball.hpp"
#include "tests/support/kicking_test.hpp"

namespace scenes {
namespace {

using namespace support;
using namespace testing;

/// A scene whose served balls fly, and how it is started.
struct Served {
    const char* scene;
    /// A tap and a countdown, or a tap alone, or nothing.
    bool countdown = false;
    bool tap = false;
};

void PrintTo(const Served& served, std::ostream* out) {
    *out << served.scene;
}

class CrossbarHits : public KickingTest, public WithParamInterface<Served> {
protected:
    // The smallest ball takes a finger within 15 of its centre.
    CrossbarHits() { kickReach = 10; }

    kit::Ball& theBall() { return static_cast<kit::Ball&>(ball().node()); }

    void start() {
        session().enter(GetParam().scene);
        session().wait(300ms);
        if (GetParam().countdown) kickOff();
        if (GetParam().tap) session().tap({100, 250});
        session().wait(300ms);
    }
};

// A crossbar hit rewards the player's shot, so a served ball that strikes it earns nothing.
TEST_P(CrossbarHits, CountOnlyOnceTheBallHasBeenKicked) {
    start();
    bounceOffCrossbar();
    EXPECT_EQ(theBall().countTraversa, 0) << "served, not kicked";
    putBall({200, 150});
    kickUp();
    bounceOffCrossbar();
    bounceOffCrossbar();
    EXPECT_EQ(theBall().countTraversa, 2) << "the rebound of a kicked ball counts too";
}

INSTANTIATE_TEST_SUITE_P(Scenes, CrossbarHits,
                         Values(Served{"level_time", false, true}, Served{"level_time_points"},
                                Served{"level_arcade", true},
                                Served{"level_arcade ultima  copia", true},
                                Served{"level_arcade_points"}, Served{"level_arcade - Copia", true},
                                Served{"introduction", true}));

}  // namespace
}  // namespace scenes
