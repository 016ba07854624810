/*
 * Holds the moves that the monkey can make. `act` rolls one from a table, while `answerDialog` and
 * `kick` are left to the caller, who has seen a dialog or a ball. Touches go through `stroke`,
 * which only puts a finger down; `pass` moves it on over the following steps, so strokes may
 * overlap. The choices come from `dice_`, so an added or removed roll alters what a given seed
 * plays.
 */
#include <fmt/core.h>

#include "monkey/monkey.hpp"
#include "monkey/sight.hpp"

namespace monkey {

using engine::Vec2;

void Monkey::act() {
    struct Habit {
        int percent;
        void (Monkey::*action)();
    };
    // The shares add up to 100, so each roll finds a habit: 60 less 55 leaves 5, and less 8 falls
    // below 1, which picks `tapTwoControls`.
    static constexpr Habit kHabits[] = {{55, &Monkey::tapControl}, {8, &Monkey::tapTwoControls},
                                        {5, &Monkey::holdControl}, {8, &Monkey::tapAnywhere},
                                        {10, &Monkey::flick},      {4, &Monkey::pinch},
                                        {4, &Monkey::pressBack},   {1, &Monkey::pressMenu},
                                        {4, &Monkey::suspend},     {1, &Monkey::raiseAlert}};
    int roll = dice_.between(1, 100);
    for (const Habit& habit : kHabits) {
        roll -= habit.percent;
        if (roll <= 0) return (this->*habit.action)();
    }
}

void Monkey::answerDialog() {
    static constexpr const char* kNames[] = {"Monkey", "Zoë d'Œuf & <co>", "WWWWWWWWWWWWWWWWWWWW",
                                             ""};
    const engine::Dialog& dialog = *session().dialog();
    const std::string answer =
        dialog.hasTextField && !dice_.oneIn(4) ? dice_.pick(kNames) : dice_.pick(dialog.buttons);
    note(fmt::format(R"(answer "{}" with "{}")", dialog.title, answer));
    // The dialog has cancelled them.
    hands_.forget();
    session().answer(answer);
}

void Monkey::stroke(const Stroke& stroke) {
    constexpr std::size_t kFingers = 5;
    // A sixth finger is dropped without a note, so callers cannot count on their stroke being
    // made.
    if (hands_.fingersDown() == kFingers) return;
    Stroke made = stroke;
    made.cancelled = dice_.oneIn(12);
    note(fmt::format("stroke {:.0f},{:.0f} to {:.0f},{:.0f} in {}{}", made.from.x, made.from.y,
                     made.to.x, made.to.y, made.steps, made.cancelled ? ", cancelled" : ""));
    hands_.begin(session(), made);
}

Vec2 Monkey::anywhere() {
    return dice_.pointIn(wholeScreen(session().runtime()));
}

Vec2 Monkey::onControl() {
    constexpr std::ptrdiff_t kFront = 4;
    auto controls = controlsOnScreen(session().runtime());
    if (controls.empty()) return anywhere();
    // Those in front are likelier to be live.
    if (std::ssize(controls) > kFront && dice_.oneIn(3)) {
        // The list ends with the controls in front: of 10, the first 6 go and 4 stay.
        controls.erase(controls.begin(), controls.end() - kFront);
    }
    return dice_.pointIn(dice_.pick(controls));
}

void Monkey::tapControl() {
    const Vec2 point = onControl();
    stroke({point, point, dice_.between(1, 6)});
}

void Monkey::tapTwoControls() {
    tapControl();
    tapControl();
}

void Monkey::holdControl() {
    const Vec2 point = onControl();
    // The small drift makes `Hands` send moves, which it leaves out when both ends are the same.
    stroke({point, point + Vec2{2, 2}, dice_.between(20, 120)});
}

void Monkey::tapAnywhere() {
    const Vec2 point = anywhere();
    stroke({point, point, dice_.between(1, 6)});
}

void Monkey::flick() {
    stroke({dice_.oneIn(2) ? onControl() : anywhere(), anywhere(), dice_.between(1, 30)});
}

void Monkey::pinch() {
    for (int fingers = dice_.between(2, 3); fingers > 0; --fingers) flick();
}

void Monkey::kick(Vec2 ball) {
    const engine::Size screen = session().runtime().screen();
    const Vec2 goal = dice_.pointIn({screen.width - 50, 0, screen.width, screen.height - 50});
    const Vec2 aim = (dice_.oneIn(5) ? anywhere() : goal) - ball;
    // Scales the aim to a length of just under 5 to 45; the 1 added keeps an aim of zero length
    // from dividing by zero. An aim of 99,0 and a roll of 20 give a stride of 19.8,0.
    const Vec2 stride = aim * (static_cast<float>(dice_.between(5, 45)) / (aim.length() + 1));
    // In 3 steps the finger stands one stride before the ball, on it and one stride past it.
    stroke({ball - stride * 2, ball + stride, 3});
    pass(3);
}

void Monkey::pressBack() {
    note("back key");
    session().key(engine::Key::Back);
}

void Monkey::pressMenu() {
    note("menu key");
    session().key(engine::Key::Menu);
}

void Monkey::suspend() {
    // A system may or may not report the end of the touches that it interrupts.
    const bool losesFingers = dice_.oneIn(2);
    note(losesFingers ? "suspend, losing the fingers" : "suspend");
    session().system(engine::SystemEvent::Suspend);
    // The strokes stop where they are, and the game gets neither a lift nor a cancel for them.
    if (losesFingers) hands_.forget();
    session().system(engine::SystemEvent::Resume);
}

void Monkey::raiseAlert() {
    note("alert");
    session().runtime().native().alert("Battery low", "10% remaining");
}

}  // namespace monkey
