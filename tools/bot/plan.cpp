/*
 * Chooses what the next kick is for, from the objective, the tally so far and the number of failed
 * plays. A met objective comes before everything else, then a hand limited to plain shots, and
 * only then do error balls and normal balls go their separate ways.
 */
#include "bot/plan.hpp"

namespace bot {
namespace {

using enum data::ObjectiveType;

// Compares with the hits of this very ball, so the answer turns from crossbar to finish between
// two kicks of it.
Intent afterCrossbars(int hits, const kit::Shot& ball, Intent finish) {
    return ball.countTraversa < hits ? Intent::Crossbar : finish;
}

Intent forErrorBall(data::ObjectiveType type) {
    if (type == Crossbars || type == ErrorBallCrossbars) return Intent::Crossbar;
    return type == ErrorBallEyes ? Intent::EyeButNoGoal : Intent::Away;
}

Intent forNormalBall(const Plan& plan, const kit::Shot& ball) {
    // Each crossbar hit adds the worth of one more hard shot to the goal.
    constexpr int kHardShot = 135;
    const int target = plan.objective.target;
    // Under an error limit a likely goal counts for more than a rich one.
    const Intent plainGoal = plan.limit == data::LimitType::Errors ? Intent::Goal : Intent::Points;
    switch (plan.objective.type) {
        // Successive plays ask for 0, 1, 2 and 3 crossbar hits before the goal, then start again
        // at 0.
        case Points: return afterCrossbars(plan.failures % 4, ball, plainGoal);
        case Shot:
            // A target of 300 asks for 300 / 135 = 2 hits at first; after four failures 4 % 3 adds
            // one, which makes 3.
            return afterCrossbars(target / kHardShot + plan.failures % 3, ball, Intent::Points);
        case Crossbars: return Intent::Crossbar;
        case CrossbarsInOneGoal: return afterCrossbars(target, ball, Intent::Goal);
        case Lobs: return ball.band_air ? Intent::Goal : Intent::Lob;
        case Eyes: return Intent::Eye;
        case EyeCenters: return Intent::EyeCentre;
        // Only a ball that has gone brings the next error ball nearer.
        case ErrorBallCrossbars:
        case ErrorBallEyes:
        case Goals: return Intent::Goal;
    }
    return Intent::Goal;
}

}  // namespace

Intent Plan::intentFor(const kit::Shot& ball, const data::Results& tally) const {
    if (data::objectiveValue(tally, objective.type) >= objective.target) return Intent::Away;
    if (plainShotsOnly) return ball.band_err ? Intent::Away : Intent::Goal;
    return ball.band_err ? forErrorBall(objective.type) : forNormalBall(*this, ball);
}

}  // namespace bot
