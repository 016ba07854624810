/*
 * Plays seven scenes at random, once without and once with a login, to find crashes and dead ends.
 * A test first scripts the fake server's answers and logs in if its parameter says so. Then come
 * three rounds: enter the scene by name, answer the opening dialog of prova_facebook, play a bout,
 * and require that the session is not stuck. One seeded generator serves all three rounds, so each
 * round plays differently while a new run repeats the same draws.
 */
#include <random>

#include "monkey/dead_ends.hpp"
#include "tests/scenes/earlier/earlier_test.hpp"

namespace scenes {
namespace {

/// The earlier social scenes entered by name, played at random, with and without a login.
class EarlierUnderTheMonkey : public EarlierTest,
                              public WithParamInterface<std::tuple<const char*, bool>> {
protected:
    /// Random taps, flicks and back keys anywhere.
    void bout(std::mt19937& dice) {
        std::uniform_real_distribution<float> x(0, kW);
        std::uniform_real_distribution<float> y(0, kH);
        for (int action = 0; action < 40; ++action) {
            // An open dialog takes the whole action, with no wait after it.
            if (session().dialog()) {
                const auto& buttons = session().dialog()->buttons;
                // A drawn button other than OK is answered as Cancel, so a name among the buttons
                // logs nobody in.
                session().answer(buttons[dice() % buttons.size()] == "OK" ? "OK" : "Cancel");
                continue;
            }
            // Draws 2 and 3 both tap, so about half of the actions are taps.
            switch (dice() % 4) {
                case 0: session().flick({x(dice), y(dice)}, {x(dice), y(dice)}, 150ms); break;
                case 1: session().key(engine::Key::Back); break;
                default: session().tap({x(dice), y(dice)}); break;
            }
            session().wait(std::chrono::milliseconds(dice() % 700));
        }
    }
};

TEST_P(EarlierUnderTheMonkey, FindsNoCrashAndNoDeadEnd) {
    const auto [scene, loggedIn] = GetParam();
    fake.on("/graph/me/friends",
            R"({"data":[)" + profile("2", "Bob") + R"(],"paging":{"next":"http://x/me/friends"}})");
    fake.on("/graph/me/profile", R"({"data":[)" + profile("1", "Ann") + "]}");
    const std::string friends = R"({"data":[{"id":"2","name":"Bob","g":2,"v":1,"p":0},)"
                                R"({"id":"1","name":"Ann","g":2,"v":0,"p":1}],"last":[]})";
    fake.on("/fennimax_get_friends.php", friends);
    fake.on("/zentorra/fennimax_get_friends.php", friends);
    if (loggedIn) logIn();
    std::mt19937 dice(loggedIn ? 7 : 11);
    for (int round = 0; round < 3; ++round) {
        session().enter(scene);
        session().wait(1500ms);
        if (std::string(scene) == "prova_facebook" && session().dialog()) {
            session().answer(loggedIn ? "Ann" : "Cancel");
        }
        bout(dice);
        // A dead end comes as an exception; the callback lets the search run the session one step
        // at a time.
        ASSERT_NO_THROW(monkey::requireNoDeadEnd(session(), [&] { session().wait(engine::kStep); }))
            << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(ByName, EarlierUnderTheMonkey,
                         Combine(Values("prova_facebook", "prova_facebook2", "theme_select",
                                        "theme_customize", "theme_customize - Copia",
                                        "settings - Copia", "settings con palle"),
                                 Bool()));

}  // namespace
}  // namespace scenes
