#pragma once

#include <array>
#include <span>
#include <string>

#include "data/count.hpp"

namespace data {

/// What ends a level. `None` plays as a ball limit that has no help and no text.
enum class LimitType { None = 0, Errors = 1, Time = 2, Balls = 3 };

/// What an objective counts. The numbers are stored, and name its icon and its text table.
enum class ObjectiveType {
    Points = 1,
    Shot = 2,
    Goals = 3,
    Crossbars = 4,
    CrossbarsInOneGoal = 5,
    ErrorBallCrossbars = 6,
    Lobs = 7,
    Eyes = 8,
    ErrorBallEyes = 9,
    EyeCenters = 10,
};

/// The level that shows the tutorial cards.
inline constexpr int kFirstLevel = 1;
/// The level that is played in a theme of the player's choice.
inline constexpr int kTrainingLevel = 4;

/// The tally of one play; in a `Livello`, the best that any play reached in each.
struct Results {
    Count goals = 0;
    Count points = 0;
    Count shot = 0;         ///< Points of the best single goal.
    Count tr = 0;           ///< Crossbar hits, those of error balls included.
    Count m_tr = 0;         ///< Most crossbar hits of one ball that then went in.
    Count er_tr = 0;        ///< Crossbar hits by error balls.
    Count eyes = 0;         ///< Bull's-eye hits by normal balls.
    Count err_eyes = 0;     ///< Bull's-eye hits by error balls.
    Count center_eyes = 0;  ///< Hits in the centre of the bull's-eye.
    Count air = 0;          ///< Lob goals.

    bool operator==(const Results&) const = default;
};

struct Objective {
    ObjectiveType type = ObjectiveType::Points;
    Count target = 0;
    Count reward = 0;  ///< Golden balls, paid the first time it is met.
};

/// Which of a level's three objectives are met.
using Stars = std::array<bool, 3>;

/// A level's definition together with the player's records in it.
struct Livello : Results {
    int id = 0;
    std::string nome;
    float x = 0;  ///< Place on the state's picture, in fractions from its top-left corner.
    float y = 0;
    int stato = 0;
    std::string file;  ///< The level's object id in the social graph.

    ObjectiveType ob_type = ObjectiveType::Points;
    Count ob_target = 0;
    ObjectiveType obb_type = ObjectiveType::Points;
    Count obb_target = 0;
    ObjectiveType obbb_type = ObjectiveType::Points;
    Count obbb_target = 0;
    Count soldi1 = 0;  ///< The objectives' rewards, never below 0.
    Count soldi2 = 0;
    Count soldi3 = 0;

    bool guanto = false;       ///< A glove guards the goal.
    bool muro = false;         ///< A wall stands in the middle of the pitch.
    int muro_h = 0;            ///< The wall's height.
    bool palla_ferma = false;  ///< Balls rest on the ground instead of being thrown in.
    int palla_x = 0;           ///< Balls start at the screen's width over this; 0 is at random.
    bool palla_err = false;    ///< Error balls are dealt.
    bool eye = false;          ///< A bull's-eye slides in front of the goal.

    Count limit = 0;  ///< Errors, seconds or balls; a scene plays it only when `canBuild` says so.
    LimitType type = LimitType::None;

    std::array<Objective, 3> objectives() const;
    bool operator==(const Livello&) const = default;
};

/// What the end of a play changed.
struct LevelOutcome {
    Livello livello;  ///< With the raised records.
    Stars before{};
    Stars now{};
    Count reward = 0;  ///< Golden balls credited for the new stars.
};

/// The values of the two leaderboards.
struct HighScores {
    Count totalPoints = 0;
    Count bestShot = 0;
};

/// The figure that an objective of this type compares with its target.
Count objectiveValue(const Results& results, ObjectiveType type);

/// The star rule: an objective is met when the level's record reaches its target.
Stars calcolaStelle(const Livello& livello);

int countStars(const Stars& stars);
int countStars(std::span<const Livello> livelli);

/// What a help adds to a limit: an error, 15 seconds or a ball.
int helpBonus(LimitType type);

HighScores highScores(std::span<const Livello> livelli);

}  // namespace data
