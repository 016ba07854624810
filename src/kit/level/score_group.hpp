#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/texts.hpp"
#include "kit/level/fixed_group.hpp"
#include "kit/texts.hpp"

namespace kit {

/// Labelled numbers in gold, one under the other and flush left.
class ScoreGroup : public Gruppo {
public:
    enum class Figure { Points, Goals, Record, Best };

    explicit ScoreGroup(Group& parent) : Gruppo(parent) {}

    /// The first line is the large one.
    ScoreGroup& addLine(Figure figure, const std::string& label, std::int64_t number);

    // Each does nothing in a group without that line.
    void setPunti(std::int64_t points) { set(Figure::Points, points); }
    void setGoals(std::int64_t goals) { set(Figure::Goals, goals); }
    void setRec(std::int64_t record) { set(Figure::Record, record); }
    void setBest(std::int64_t best) { set(Figure::Best, best); }

private:
    struct Line {
        Figure figure;
        std::string label;
        TextObject& words;
    };

    void set(Figure figure, std::int64_t number);

    std::vector<Line> lines_;
};

/// Of a level.
ScoreGroup& creaGruppoPuntiBest(Group& parent, std::int64_t points, std::int64_t best,
                                std::int64_t record, const data::TestiLivelli& labels);
/// Of a challenge match.
ScoreGroup& creaGruppoPuntiSfida(Group& parent, std::int64_t points,
                                 const data::TestiLivelli& labels);
/// Of an arcade game.
ScoreGroup& creaGruppoPunti(Group& parent, std::int64_t points, std::int64_t goals,
                            std::int64_t record);
/// A bar, filled from the left to the share of the goals scored, with their number on it.
class TotalGoalsBar : public FixedGroup {
public:
    TotalGoalsBar(Group& parent, long long current, long long total);

    /// Writes the count and fills the bar to its share of the total.
    void set(long long current, long long total);

    /// The fill and the count.
    Image& p;
    TextObject& t;
};

TotalGoalsBar& creaGruppoTotalGoals(Group& parent, long long current, long long total);

}  // namespace kit
