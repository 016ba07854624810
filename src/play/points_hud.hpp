#pragma once

#include <cstdint>
#include <vector>

#include "kit/arcade/digits.hpp"
#include "play/error_marks.hpp"
#include "play/hud_slide.hpp"

namespace play {

/// The points arcade's HUD: the points, the points record and the best shot in the top-left
/// corner over the error markers, and the pause button in the top-right. Its pieces slide
/// between fixed places, so a number remade on the way still ends where the others do.
class PointsHud {
public:
    PointsHud(kit::Scene& scene, engine::Group& layer, const FixedSounds& sounds, int errorChannel,
              std::int64_t record, std::int64_t bestShot);

    ErrorMarks marks;
    engine::Image& pausa;

    void setPoints(int points);
    void setBestShot(std::int64_t points);
    const kit::NumberImage& goals() const { return *goals_; }
    const kit::NumberImage& bestShot() const { return *goals_bshot_; }

    void liberaSchermo();
    void occupaSchermo();

private:
    kit::NumberImage& number(long long value, float scale, const engine::Image& label, float gap);

    engine::Group& layer_;
    HudSlide slide_;
    engine::Image& goals_text_;
    engine::Image& best_text_;
    engine::Image& bshot_text_;
    engine::Ref<kit::NumberImage> goals_;
    engine::Ref<kit::NumberImage> goals_best_;
    engine::Ref<kit::NumberImage> goals_bshot_;
};

}  // namespace play
