/*
 * Keeps the count for one practice level and says when its limit is used up. The constructor
 * builds either a clock or a row of markers, and the later calls pick between them by type_, since
 * the other pointer stays null. Errors are counted under every type of limit but shown only when
 * they are the limit.
 */
#include "scenes/earlier/practice/level_run.hpp"

#include <fmt/core.h>

#include "kit/level/score_group.hpp"

namespace scenes {

using namespace kit;
using data::LimitType;

std::string minutesAndSeconds(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

data::Stars fixedObjectivesMet(const LevelTally& tally) {
    // The record counts as well as this run: 100 points with a record of 620 still meets the first
    // objective. A best shot of exactly 150 misses the second.
    return {std::max(tally.points, tally.record) >= 600, tally.best > 150, tally.crossbarHits >= 3};
}

LevelRun::LevelRun(Scene& scene, Group& corner, const data::Livello& livello)
    : type_(livello.type),
      limit_(static_cast<int>(livello.limit)),
      secondsLeft_(limit_),
      scene_(scene) {
    // Its markers change without a sound.
    if (type_ == LimitType::Time) {
        clock_ = &creaTextGoal(corner, minutesAndSeconds(secondsLeft_), 32, kScoreGold);
        clock_->setLeft(0);
    } else if (type_ == LimitType::Errors) {
        markers_ = &creaGruppoErrori(corner, limit_, "", scene);
    } else {
        markers_ = &creaGruppoMaxPalloni(corner, 5, limit_, "", scene);
    }
}

void LevelRun::startClock() {
    if (type_ != LimitType::Time || secondsLeft_ == 0) return;
    tim_ = scene_.every(1s, [this] { tick(); });
}

void LevelRun::tick() {
    secondsLeft_ = std::max(0, secondsLeft_ - 1);
    // The new text may differ in width, so the left edge is measured before the change and
    // restored after it.
    const float left = clock_->box().left;
    clock_->aggiornaText(minutesAndSeconds(secondsLeft_));
    clock_->setLeft(left);
    if (secondsLeft_ == 0) tim_.cancel();
}

void LevelRun::setRunning(bool running) {
    running ? tim_.resume() : tim_.pause();
}

bool LevelRun::ballLeft(const Shot& shot) {
    ++ballsUsed_;
    const bool countsBalls = type_ != LimitType::Errors && type_ != LimitType::Time;
    if (countsBalls) markers_->setError(ballsUsed_);
    if (!shot.sensor_band && !shot.band_err) countError();
    if (type_ == LimitType::Time) return secondsLeft_ > 0;
    // The ball just counted is included: with a limit of 5 balls, the fifth gives 5 > 5 and ends
    // the level.
    return limit_ > (type_ == LimitType::Errors ? errors_ : ballsUsed_);
}

void LevelRun::errorBallScored() {
    countError();
}

void LevelRun::crossbarHit(const Shot& shot) {
    if (!shot.band_err) ++crossbarHits_;
}

bool LevelRun::errorsUsedUp() const {
    return type_ == LimitType::Errors && errors_ >= limit_;
}

void LevelRun::countError() {
    ++errors_;
    if (type_ == LimitType::Errors) markers_->setError(errors_);
}

}  // namespace scenes
