#pragma once

#include <cstdint>
#include <string>

#include "kit/texts.hpp"
#include "play/error_marks.hpp"
#include "play/hud_slide.hpp"

namespace scenes {

/// The gold of the older arcade's words.
inline constexpr engine::Color kOlderGold = engine::rgb(232, 174, 11);

/// The older arcade's HUD: the points and the goals as lines of text over the goals record in the
/// top-left corner, the error markers in the bottom-left and the pause button in the top-right.
/// It is built out of sight, for the countdown to bring in.
class OlderHud {
public:
    OlderHud(kit::Scene& scene, engine::Group& layer, const play::FixedSounds& sounds,
             int errorChannel, std::int64_t record);

    /// The points line and the goals line.
    void show(int points, int goals);
    void liberaSchermo() { slide_.liberaSchermo(); }
    void occupaSchermo() { slide_.occupaSchermo(); }

    play::ErrorMarks marks;
    kit::TextObject& points_text;
    kit::TextObject& goals_text;
    engine::Image& best_text;
    engine::Node& goals_best;
    engine::Image& pausa;

private:
    void retext(kit::TextObject& line, const std::string& words);

    play::HudSlide slide_;
};

}  // namespace scenes
