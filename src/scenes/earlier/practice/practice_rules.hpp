#pragma once

#include "play/rules.hpp"

namespace scenes {

using namespace kit;

/// What tells the practice pitches apart.
struct PracticeSetup {
    /// Above the bottom of the screen, where the wall's top stands.
    float wallTop = 65;
    /// One line with the best shot, in place of points, record and best shot.
    bool bestOnly = false;
};

inline constexpr PracticeSetup kIntroduction{.wallTop = 65};
inline constexpr PracticeSetup kIntroduction2{.wallTop = 80, .bestOnly = true};
inline constexpr PracticeSetup kIntroduction3{.wallTop = 105, .bestOnly = true};

/// The ball's velocity from the finger's, each axis held to the hardest kick, then halved.
Vec2 practiceKick(Vec2 finger);
/// What the air keeps of a kicked ball's motion in one frame.
float practiceDragKept(float speed);
/// The force of a spin on a ball in free flight.
Vec2 practiceCurve(Vec2 velocity, float spin);
/// The speed, times the crossbar hits and the height band counted from just above the pitch.
int practicePoints(const play::Crossing& crossing, const Shot& shot, float screenHeight);

}  // namespace scenes
