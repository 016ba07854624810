/*
 * Works out stars, help bonuses and leaderboard values from the levels' records. calcolaStelle
 * takes a level's objectives, looks up each one's figure with objectiveValue and compares it with
 * the target; the star counts build on its result.
 */
#include "data/level.hpp"

#include <algorithm>

namespace data {

std::array<Objective, 3> Livello::objectives() const {
    // The order fixes which star belongs to which objective, as calcolaStelle fills Stars by
    // position.
    return {{{ob_type, ob_target, soldi1},
             {obb_type, obb_target, soldi2},
             {obbb_type, obbb_target, soldi3}}};
}

Count objectiveValue(const Results& results, ObjectiveType type) {
    switch (type) {
        case ObjectiveType::Points: return results.points;
        case ObjectiveType::Shot: return results.shot;
        case ObjectiveType::Goals: return results.goals;
        case ObjectiveType::Crossbars: return results.tr;
        case ObjectiveType::CrossbarsInOneGoal: return results.m_tr;
        case ObjectiveType::ErrorBallCrossbars: return results.er_tr;
        case ObjectiveType::Lobs: return results.air;
        // Error balls are counted apart from eyes, so 3 and 2 make 5. Crossbars need no such sum,
        // because tr already includes them.
        case ObjectiveType::Eyes: return saturatingAdd(results.eyes, results.err_eyes);
        case ObjectiveType::ErrorBallEyes: return results.err_eyes;
        case ObjectiveType::EyeCenters: return results.center_eyes;
    }
    return 0;
}

Stars calcolaStelle(const Livello& livello) {
    Stars stars{};
    std::ranges::transform(livello.objectives(), stars.begin(), [&](const Objective& objective) {
        // Reaching the target is enough: a record of 10 meets a target of 10.
        return objectiveValue(livello, objective.type) >= objective.target;
    });
    return stars;
}

int countStars(const Stars& stars) {
    return static_cast<int>(std::ranges::count(stars, true));
}

int countStars(std::span<const Livello> livelli) {
    int count = 0;
    for (const Livello& livello : livelli) count += countStars(calcolaStelle(livello));
    return count;
}

int helpBonus(LimitType type) {
    if (type == LimitType::None) return 0;
    return type == LimitType::Time ? 15 : 1;
}

HighScores highScores(std::span<const Livello> livelli) {
    HighScores scores;
    for (const Livello& livello : livelli) {
        // Points add up over the levels, while the best shot is the largest single one. No levels
        // leave both at 0.
        scores.totalPoints = saturatingAdd(scores.totalPoints, livello.points);
        scores.bestShot = std::max(scores.bestShot, livello.shot);
    }
    return scores;
}

}  // namespace data
