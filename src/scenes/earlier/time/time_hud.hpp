#pragma once

#include <optional>

#include "kit/arcade/digits.hpp"
#include "kit/scene.hpp"
#include "scenes/earlier/time/time_rules.hpp"

namespace scenes {

/// How big the HUD's pictures are in a time mode.
struct TimeHudLook {
    engine::Size goalsLabel;
    engine::Size bestLabel;
    engine::Size colon;
    /// Between the first label and its number, as it is first drawn and once it is redrawn.
    float firstGap = 5;
    float redrawGap = 5;
};

/// The clock in the bottom-left corner, and the lines of the score in the top-left: a label each
/// with its number. It is one layer, so that it slides as one and stays above the ball.
class TimeHud : public engine::Group {
public:
    /// `bestShot` adds a third line.
    TimeHud(engine::Group& parent, const TimeHudLook& look, long long shown, long long record,
            std::optional<long long> bestShot);

    void showClock(const GameClock& clock);
    void showScore(long long shown);
    void showRecord(long long record);
    void showBestShot(long long bestShot);

    engine::Image& goals_text;
    engine::Image& best_text;
    engine::Image* bshot_text = nullptr;
    engine::Image& puntini;
    engine::Ref<kit::NumberImage> min;
    engine::Ref<kit::NumberImage> sec;
    engine::Ref<kit::NumberImage> goals;
    engine::Ref<kit::NumberImage> goals_best;
    engine::Ref<kit::NumberImage> goals_bshot;

private:
    /// Replaces a number just right of its label, on the label's middle line.
    void placeNumber(engine::Ref<kit::NumberImage>& number, const engine::Image& label,
                     long long value, float scale, float gap);

    TimeHudLook look_;
};

}  // namespace scenes
