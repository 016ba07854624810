/*
 * Keeps the limit of a level, which is a time, a number of errors or a number of balls, and the
 * display that shows it. A time limit counts `limit_` itself down and shows it as a clock; the
 * others leave `limit_` fixed and compare it with a count that rises. Exactly one of `clock_` and
 * `markers_` is set, according to the type.
 */
#include "scenes/level/limit.hpp"

#include <fmt/core.h>

namespace scenes {
namespace {

using namespace kit;
using data::LimitType;

constexpr int kPenaltySeconds = 10;
constexpr int kBonusSeconds = 6;

}  // namespace

bool countsAsMiss(const Shot& shot) {
    if (shot.sensor_band) return false;
    return !shot.band_err || (!shot.bandSparato && !shot.bandTraversa());
}

std::string clockText(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

Limit::Limit(Scene& scene, LimitType type, int limit, int theme)
    : scene_(scene), type_(type), limit_(limit) {
    if (type == LimitType::Time) {
        clock_ = &creaTextGoal(scene, "", 32);
        // The first second is taken at once: a limit of 60 opens at 00:59.
        setSeconds(limit - 1);
        tim_ = scene.every(1s, [this] { setSeconds(limit_ - 1); });
        // The clock stands still until `setRunning` starts it.
        tim_.pause();
    } else if (type == LimitType::Errors) {
        markers_ = &creaGruppoErrori(scene, limit, "error.mp3", scene);
    } else {
        markers_ = &creaGruppoMaxPalloni(scene, theme, limit, "ball_sound.mp3", scene);
    }
}

Node& Limit::display() const {
    if (clock_) return *clock_;
    return *markers_;
}

void Limit::setRunning(bool running) {
    running ? tim_.resume() : tim_.pause();
}

void Limit::ballLeft(const Shot& shot) {
    // Balls are counted under every type, since the level also uses the count to place its error
    // balls.
    ++ballsUsed_;
    if (type_ == LimitType::Balls) markers_->setError(ballsUsed_);
    if (countsAsMiss(shot)) countError();
}

void Limit::errorBallScored() {
    countError();
    if (type_ != LimitType::Time) return;
    // Capped so that the message shows what is really lost: with 4 seconds left it reads -4s.
    const int penalty = std::min(kPenaltySeconds, limit_);
    announce(fmt::format("-{}s", penalty), rgb(215, 26, 25));
    setSeconds(limit_ - penalty);
}

void Limit::errorBallHitCrossbar() {
    if (type_ != LimitType::Time) return;
    announce(fmt::format("+{}s", kBonusSeconds), rgb(26, 206, 25));
    setSeconds(limit_ + kBonusSeconds);
}

// With an error limit of 3, play goes on after the second error and stops after the third.
bool Limit::allowsAnotherBall() const {
    if (type_ == LimitType::Time) return limit_ > 0;
    return limit_ > (type_ == LimitType::Errors ? errors_ : ballsUsed_);
}

void Limit::countError() {
    ++errors_;
    if (type_ == LimitType::Errors) markers_->setError(errors_);
}

// For time limits only, as `clock_` is null under the other types.
void Limit::setSeconds(int seconds) {
    limit_ = std::max(0, seconds);
    clock_->aggiornaText(clockText(limit_));
}

void Limit::announce(const std::string& change, Color color) {
    TextObject& label = creaTextGoal(scene_, change, 30, color);
    // Shifted by half its own width, so the message starts at the clock's centre and runs to the
    // right.
    label.setPosition(clock_->box().centre() + Vec2{label.text.width() / 2, -5});
    tween(label)
        .to({.y = label.y() - 100}, 500ms, outExpo)
        .wait(400ms)
        .to({.alpha = 0.4}, 100ms, inExpo)
        .thenRemove();
}

}  // namespace scenes
