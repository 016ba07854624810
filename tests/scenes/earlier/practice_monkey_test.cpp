/*
 * Plays the practice pitches at random, four rounds a pitch, to find crashes and dead ends. Each
 * round enters the scene afresh with its loading fields, plays a bout of a hundred actions and
 * requires that the session is not stuck. The generator is seeded once per test and carries on
 * through the rounds.
 */
#include <random>

#include "monkey/dead_ends.hpp"
#include "tests/scenes/earlier/earlier_test.hpp"

namespace scenes {
namespace {

// One scene name can stand for several pitches: riodejaneiro comes with the ids 5, 7 and 48.
struct Pitch {
    const char* scene;
    playtest::LoadingFields fields;
};

/// The practice pitches entered by name, played at random.
class PracticeUnderTheMonkey : public EarlierTest, public WithParamInterface<Pitch> {
protected:
    /// Random taps, flicks and back keys anywhere, and kicks through the ball.
    void bout(std::mt19937& dice) {
        std::uniform_real_distribution<float> x(0, kW);
        std::uniform_real_distribution<float> y(0, kH);
        for (int action = 0; action < 100; ++action) {
            switch (dice() % 5) {
                case 0: session().flick({x(dice), y(dice)}, {x(dice), y(dice)}, 150ms); break;
                case 1: session().key(engine::Key::Back); break;
                case 2: kickAtTheBall(x(dice), y(dice)); break;
                default: session().tap({x(dice), y(dice)}); break;
            }
            session().wait(std::chrono::milliseconds(dice() % 900));
        }
    }

    // Flicks from a random point to the ball's place in 80 ms, so a farther start makes a faster
    // stroke. With no ball in the world it does nothing.
    void kickAtTheBall(float x, float y) {
        for (const auto& body : session().runtime().physics().bodies()) {
            if (body->myName() != "ball") continue;
            session().flick({x, y}, body->node().position(), 80ms);
            // Leaves at once, since the flick has run the session and the list of bodies may have
            // changed.
            return;
        }
    }
};

TEST_P(PracticeUnderTheMonkey, FindsNoCrashAndNoDeadEnd) {
    const Pitch& pitch = GetParam();
    std::mt19937 dice(3);
    for (int round = 0; round < 4; ++round) {
        session().enter(pitch.scene, pitch.fields);
        session().wait(1500ms);
        bout(dice);
        ASSERT_NO_THROW(monkey::requireNoDeadEnd(session(), [&] { session().wait(engine::kStep); }))
            << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(ByName, PracticeUnderTheMonkey,
                         Values(Pitch{"introduction", {}}, Pitch{"introduction2", {}},
                                Pitch{"introduction3", {}}, Pitch{"saopaolo", {.id = 14}},
                                Pitch{"training", {.tema = 9}}, Pitch{"riodejaneiro", {.id = 5}},
                                Pitch{"riodejaneiro", {.id = 7}},
                                Pitch{"riodejaneiro", {.id = 48}}));

}  // namespace
}  // namespace scenes
