#pragma once

#include <cstdint>
#include <string>

#include "kit/arcade/finish_line.hpp"
#include "kit/destination.hpp"
#include "kit/level/fixed_group.hpp"

namespace kit {

/// What tells the end screens of the points arcade and the time modes apart.
struct CountUpPanelLook {
    std::string title = "ambience/arcade_title.png";
    Size scoreLabel{143, 39};
    Size recordLabel{110, 23.1F};
    /// Between the record's label and its number.
    float recordGap = 5;
};

/// The width of an end screen's score band: the screen's less an eighth, but short of the buttons
/// beside it on a narrow screen.
float scoreBandWidth(float screenWidth);

/// How far above a band's top edge a label's centre stands, for the label to stand on the edge:
/// the letters of the end screens' labels fill the middle of their pictures, down to four fifths.
float standingLabelLift(float labelHeight);

/// The band of the end screen with the score counted so far and the record under it.
class ScoreBand : public FixedGroup {
public:
    ScoreBand(Group& parent, const CountUpPanelLook& look, long long record);

    /// Draws the score again, at 1.3 and 10 right of its label.
    void setScore(long long score);
    /// Draws the record again, at 0.7 and 10 right of its label.
    void setRecord(long long record);

    Image& background;
    Image& goals_text_om;
    Image& goals_text;
    Ref<NumberImage> goals;
    Image& rec_goals_text_om;
    Image& rec_goals_text;
    Ref<NumberImage> rec_goals;

private:
    NumberImage& numberRightOf(const Image& label, long long value, float scale, float gap,
                               float drop);
};

/// The end screen of a game that counts its goals up onto two finish-line bars: the overall
/// total over the mode's. It waits one screen above the screen, laid out in screen terms.
class CountUpPanel : public Group {
public:
    struct Totals {
        std::int64_t overall = 0;
        std::int64_t mode = 0;
        long long record = 0;
    };

    CountUpPanel(Group& parent, const CountUpPanelLook& look, const Totals& totals);

    Image& background2;
    Image& background3;
    Image& back_count;
    Image& game_goals_text;
    Image& level_goals_text;
    Image& title;
    /// At their destinations' height, waiting off the right edge.
    Destination menu;
    Destination retry;
    FinishLineBar& totalGoalsType;
    FinishLineBar& totalGoals;
    ScoreBand& goalsBorder;
    Destination rec_ok;
    Destination rec_no;

    /// Where the badge lands, and at what scale, so that it clears the score shown and the
    /// buttons on a narrow screen.
    float fitStamp(Destination& badge) const;

    struct Layout;

private:
    CountUpPanel(Group& parent, const CountUpPanelLook& look, const Totals& totals,
                 const Layout& layout);
};

}  // namespace kit
