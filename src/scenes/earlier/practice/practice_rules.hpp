#pragma once

#include <optional>
#include <string_view>

#include "play/arcade_rules.hpp"

namespace scenes {

/// How each ball is given out.
enum class PracticeServe {
    /// Dropped on the pitch, where it rolls freely.
    Rest,
    /// Dropped on the pitch and held there until it is kicked.
    Held,
    /// Crossed in from beyond the right edge or from above.
    Crossed,
};

/// What tells the practice pitches apart.
struct PracticeSetup {
    /// Of the backdrop, the pitch and the ball; none is the theme in `loading`.
    std::optional<int> theme = 15;
    /// Above the bottom of the screen, where the wall's top stands; none is no wall.
    std::optional<float> wallTop = 65;
    /// One line with the best shot, in place of points, record and best shot.
    bool bestOnly = false;
    bool errorBalls = true;
    PracticeServe serve = PracticeServe::Rest;
    /// The level in `loading` may put a glove bar in front of the goal.
    bool glove = false;
    /// Above the bottom, the line under which a kicked ball that stops is spent; none is the
    /// line of the arcade pitch, less the ball's height.
    std::optional<float> stopAboveBottom;
    std::string_view retry = "level_arcade_retry";
    /// Plays the level in `loading`, with its limit and its records.
    bool playsLevel = false;
};

inline constexpr PracticeSetup kIntroduction{.wallTop = 65};
inline constexpr PracticeSetup kIntroduction2{.wallTop = 80, .bestOnly = true};
inline constexpr PracticeSetup kIntroduction3{.wallTop = 105, .bestOnly = true};
inline constexpr PracticeSetup kSaopaolo{.theme = 5,
                                         .wallTop = std::nullopt,
                                         .bestOnly = true,
                                         .errorBalls = false,
                                         .serve = PracticeServe::Held,
                                         .glove = true,
                                         .stopAboveBottom = 100,
                                         .retry = "saopaolo"};
inline constexpr PracticeSetup kRiodejaneiro{
    .theme = 5, .wallTop = 65, .retry = "riodejaneiro", .playsLevel = true};
inline constexpr PracticeSetup kTraining{.theme = std::nullopt,
                                         .wallTop = std::nullopt,
                                         .bestOnly = true,
                                         .serve = PracticeServe::Crossed};

/// One and a half times the finger's velocity, each axis held to the hardest kick, then halved.
inline constexpr play::KickRule kPracticeKick{
    .strength = 1.5F, .least = {-1500, -1500}, .most = {1500, 1500}};

inline constexpr play::BallRules kPracticeRules{
    .air = {.fastFrom = 60, .fastKept = 0.99F, .midFrom = 20, .midKept = 0.97F, .slowKept = 0.55F},
    // Not the level's curve: the forward push keeps its sign whichever way the ball spins.
    .curve = {.share = {0.01F, 0.04F}, .forwardTurnsWithSpin = false},
    .points = {.firstBandAbove = 25, .bandsGrowWithScreen = false}};

/// A crossed ball for the draws `r` (1 to 400) and `torque` (-75 to 10).
play::ArcadeServe crossedBall(int r, int torque, float screenWidth);

}  // namespace scenes
