#pragma once

#include <array>
#include <string_view>

#include "data/level.hpp"
#include "kit/level/ball.hpp"
#include "kit/level/marker_row.hpp"
#include "kit/texts.hpp"

namespace scenes {

/// "01:30" for 90 seconds.
std::string minutesAndSeconds(int seconds);

/// What the end of a level on the practice pitch is judged by.
struct LevelTally {
    data::Count points = 0;
    /// The stored points record.
    data::Count record = 0;
    /// From the stored best shot.
    data::Count best = 0;
    int crossbarHits = 0;
};

/// The same three objectives for every level, in English whatever the language.
inline constexpr std::array<std::string_view, 3> kFixedObjectives{"Reach atleast 600 points",
                                                                  "Best shot > 150", "Hit 3 posts"};
data::Stars fixedObjectivesMet(const LevelTally& tally);

/// A level's limit on the practice pitch: errors, seconds or balls, shown in the HUD's bottom
/// corner. Any type but errors and seconds counts balls.
class LevelRun {
public:
    /// Shows the limit in `corner`.
    LevelRun(kit::Scene& scene, engine::Group& corner, const data::Livello& livello);

    /// A time level's clock starts, and ticks while it runs.
    void startClock();
    void setRunning(bool running);
    void stopClock() { tim_.cancel(); }

    /// Counts a ball that has left the screen. False when the limit allows no other.
    bool ballLeft(const kit::Shot& shot);
    void errorBallScored();
    void crossbarHit(const kit::Shot& shot);

    int errors() const { return errors_; }
    /// An errors level has no error left.
    bool errorsUsedUp() const;
    int crossbarHits() const { return crossbarHits_; }

private:
    void countError();
    void tick();

    data::LimitType type_;
    int limit_;
    int secondsLeft_;
    int errors_ = 0;
    int ballsUsed_ = 0;
    int crossbarHits_ = 0;
    kit::Scene& scene_;
    // One of the two.
    kit::TextObject* clock_ = nullptr;
    kit::MarkerRow* markers_ = nullptr;
    engine::Timer tim_;
};

}  // namespace scenes
