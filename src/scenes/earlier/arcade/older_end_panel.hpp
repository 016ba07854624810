#pragma once

#include "kit/destination.hpp"
#include "kit/level/score_group.hpp"
#include "kit/panel.hpp"
#include "kit/texts.hpp"

namespace scenes {

/// The older arcade's end: a blue panel that opens over a white one with the goals counted up,
/// the record, and the two totals' filling bars. It waits at the screen's centre, unseen.
class OlderEndPanel : public engine::Group {
public:
    struct Figures {
        long long record = 0;
        long long overall = 0;
        long long overallMark = 0;
        long long mode = 0;
        long long modeMark = 0;
    };

    OlderEndPanel(Group& parent, const Figures& figures);

    /// Shows the goals counted so far, its left edge kept in place.
    void setGoals(int goals);
    /// The pieces that appear once the panel has opened.
    std::vector<engine::Node*> contents();
    /// Shrinks a little and back, about the screen's centre.
    engine::Tween pulse(engine::Millis after);

    engine::Image& background;
    kit::BackColorPanel& background_blue;
    kit::BackColorPanel& background_w;
    engine::Text& goals_label;
    engine::Text& rec_label;
    engine::Rect& sep;
    engine::Text& title_tot_goals;
    engine::Text& text_lev_goals;
    engine::Text& text_tot_goals;
    kit::TotalGoalsBar& bar_tot_goals;
    kit::TotalGoalsBar& bar_lev_goals;
    kit::Destination rec_ok;
    kit::TextObject& title;
    kit::Destination menu;
    kit::Destination retry;

private:
    /// Its scale about the screen's centre.
    engine::Pose at(float scale) const;

    /// It is made for screens at least 540 wide, and shrinks to fit narrower ones.
    float fit_;
};

}  // namespace scenes
