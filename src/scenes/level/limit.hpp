#pragma once

#include <string>

#include "kit/level/ball.hpp"
#include "kit/level/marker_row.hpp"
#include "kit/texts.hpp"

namespace scenes {

/// Whether a ball that has left the screen was a miss. An error ball is meant to be kicked away.
bool countsAsMiss(const kit::Shot& shot);
/// "01:05" for 65.
std::string clockText(int seconds);

/// Counts a level's errors, seconds or balls down, and shows them.
class Limit {
public:
    Limit(kit::Scene& scene, data::LimitType type, int limit, int theme);
    Limit(const Limit&) = delete;

    /// The clock or the row of markers.
    engine::Node& display() const;

    /// The clock runs only while play is on.
    void setRunning(bool running);
    void ballLeft(const kit::Shot& shot);
    void errorBallScored();
    void errorBallHitCrossbar();

    int ballsUsed() const { return ballsUsed_; }
    bool allowsAnotherBall() const;

private:
    void countError();
    void setSeconds(int seconds);
    void announce(const std::string& change, engine::Color color);

    kit::Scene& scene_;
    data::LimitType type_;
    /// In a time level, the seconds left.
    int limit_;
    int errors_ = 0;
    int ballsUsed_ = 0;
    // One of the two.
    kit::TextObject* clock_ = nullptr;
    kit::MarkerRow* markers_ = nullptr;
    engine::Timer tim_;
};

}  // namespace scenes
