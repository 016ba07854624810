#include <random>

#include "monkey/dead_ends.hpp"
#include "tests/scenes/earlier/earlier_test.hpp"

namespace scenes {
namespace {

/// The time modes entered by name, played at random through to their ends.
class TimeUnderTheMonkey : public EarlierTest, public WithParamInterface<const char*> {
protected:
    void bout(std::mt19937& dice, int actions) {
        std::uniform_real_distribution<float> x(0, kW);
        std::uniform_real_distribution<float> y(0, kH);
        for (int action = 0; action < actions; ++action) {
            if (session().dialog()) {
                session().answer(session().dialog()->buttons.front());
                continue;
            }
            switch (dice() % 5) {
                case 0:
                case 1: session().flick({x(dice), y(dice)}, {x(dice), y(dice)}, 120ms); break;
                case 2:
                    session().down({x(dice), y(dice)});
                    session().cancel({x(dice), y(dice)});
                    break;
                default: session().tap({x(dice), y(dice)}); break;
            }
            session().wait(std::chrono::milliseconds(dice() % 900));
        }
    }
};

TEST_P(TimeUnderTheMonkey, FindsNoCrashAndNoDeadEndDuringOrAfterAGame) {
    std::mt19937 dice(5);
    for (int round = 0; round < 3; ++round) {
        session().enter(GetParam());
        session().wait(500ms);
        bout(dice, round == 2 ? 400 : 40);
        ASSERT_NO_THROW(monkey::requireNoDeadEnd(session(), [&] { session().wait(engine::kStep); }))
            << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(ByName, TimeUnderTheMonkey, Values("level_time", "level_time_points"));

}  // namespace
}  // namespace scenes
