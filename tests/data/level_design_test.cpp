// The rules that assets/content/livelli.tsv must keep when its levels are edited.

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <tuple>

#include "tests/data/saved_game.hpp"

namespace data {
namespace {

using enum ObjectiveType;
using enum LimitType;
using Counts = std::map<int, int>;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::MatchesRegex;

constexpr int kHome = 1;

struct Size {
    float width;
    float height;
};
// The tablet is the narrowest of the three screens, which makes it the strictest one for the wall
// check below.
constexpr Size kTablet{460, 345};
constexpr Size kScreens[] = {{568, 320}, {480, 320}, kTablet};

class LevelDesign : public SavedGame {
protected:
    // Ids start at 1 and have no gaps, so level 5 is at index 4. The test of the consecutive runs
    // checks this order; a missing id at the end makes at() throw.
    const Livello& level(int id) const { return levels.at(id - 1); }

    /// How many levels have each value, among those that pass the filter.
    template <class Value, class Filter = bool (*)(const Livello&)>
    Counts count(
        Value value, Filter filter = [](const Livello&) { return true; }) const {
        Counts counts;
        for (const Livello& l : levels) {
            // std::invoke accepts a pointer to a member as well as a lambda, so a column such as
            // &Livello::muro can be the value or the filter. Flags are counted under 0 and 1.
            if (std::invoke(filter, l)) ++counts[static_cast<int>(std::invoke(value, l))];
        }
        return counts;
    }

    template <class Value>
    std::pair<Value, Value> range(Value Livello::*column) const {
        // Gives the lowest and highest value of one column. There must be at least one level,
        // since minmax has no result for an empty range.
        const auto [low, high] = std::ranges::minmax(levels, {}, column);
        return {low.*column, high.*column};
    }

    std::vector<StatoPercorso> statesByPrice() const {
        std::vector<StatoPercorso> states = db->get_percorso();
        std::ranges::sort(states, {}, &StatoPercorso::prezzo);
        return states;
    }

    // Read once for each test, when the fixture is built; the base class has to have opened db by
    // then.
    std::vector<Livello> levels = db->get_livelli_all();
};

int rewards(const std::vector<Livello>& levels) {
    int sum = 0;
    // Adds up all three rewards, as if every objective were met. With the highest rewards of 1300,
    // 1400 and 1450, even 232 levels come to 962,800, which fits an int.
    for (const Livello& l : levels) sum += l.soldi1 + l.soldi2 + l.soldi3;
    return sum;
}

/// The balls that a player who makes no error is sure to be served.
int sureBalls(const Livello& l) {
    constexpr int kSecondsPerBall = 2;
    constexpr int kEndless = 1000;
    // A limit on errors never ends the game of a player who makes none, so the number only has to
    // exceed the ball targets, of which the highest is 100.
    if (l.type == Errors) return kEndless;
    // A time limit of 30 gives 15 balls. Other limits count as balls directly, and so does the 20
    // of the one level whose limit type is None.
    return l.type == Time ? l.limit / kSecondsPerBall : l.limit;
}

/// The highest target that the level's set-up allows, however the error balls fall.
int highestFairTarget(const Livello& l, ObjectiveType type) {
    const int balls = sureBalls(l);
    // Counts the error balls after the first ball, rounded down. Targets that error balls get in
    // the way of assume many of them, one in 3; targets that need them assume few, one in 7. With
    // 22 balls that is 21 / 3 = 7 and 21 / 7 = 3, so 15 goals are fair but only 3 crossbars with
    // an error ball.
    const auto errorBalls = [&](int period) { return l.palla_err ? (balls - 1) / period : 0; };
    switch (type) {
        case Goals:
        case Lobs: return balls - errorBalls(3);
        case Crossbars: return balls;
        case ErrorBallCrossbars: return errorBalls(7);
        case Eyes:
        // Without an eye the highest fair target is 0, so an eye objective in such a level fails
        // the check.
        case EyeCenters: return l.eye ? balls : 0;
        case ErrorBallEyes: return l.eye ? errorBalls(7) : 0;
        // One ball can return to the crossbar any number of times.
        default: return std::numeric_limits<int>::max();
    }
}

/// The size of a state's picture in the state view.
Size magnified(const StatoPercorso& state, Size screen) {
    const Size onMap{state.width * screen.width, state.height * screen.height};
    // The smaller factor wins, so the picture keeps its proportions and fits both half the width
    // and the height less 70. A picture of 100 by 100 on the 480 by 320 screen gets min(240 / 100,
    // 250 / 100) = 2.4 and becomes 240 by 240.
    const float scale =
        std::min(screen.width / 2 / onMap.width, (screen.height - 70) / onMap.height);
    return {onMap.width * scale, onMap.height * scale};
}

TEST_F(LevelDesign, StatesHoldConsecutiveRunsOfLevels) {
    // State, number of levels and name of the first level, in the order of the level ids. State 1
    // has levels 1 to 4, so state 3 begins at level 5. The lengths add up to 232.
    const std::tuple<int, int, const char*> runs[] = {
        {1, 4, "Introduction 1"}, {3, 8, "São Paulo"},      {5, 11, "Boston"},
        {13, 10, "Sicilia"},      {12, 11, "Paris"},        {11, 11, "Madrid"},
        {2, 10, "Québec"},        {10, 10, "London"},       {4, 9, "Buenos Aires"},
        {8, 9, "New Zealand"},    {19, 11, "Moskva"},       {7, 9, "Miami"},
        {6, 10, "Los Angeles"},   {23, 11, "München"},      {22, 10, "Athina"},
        {21, 10, "Bucureşti"},    {18, 10, "Antananarivo"}, {9, 9, "Nuuk"},
        {16, 10, "New Delhi"},    {15, 10, "Kampala"},      {14, 9, "Cairo"},
        {20, 11, "Dubai"},        {17, 9, "Beijing"},       {24, 10, "Stockholm"}};
    ASSERT_EQ(levels.size(), 232u);
    int id = 1;
    for (const auto& [state, length, firstName] : runs) {
        EXPECT_EQ(level(id).nome, firstName);
        // The end is fixed before the loop moves id on, and id then stands at the first level of
        // the next run.
        for (const int end = id + length; id < end; ++id) {
            EXPECT_EQ(level(id).id, id);
            EXPECT_EQ(level(id).stato, state) << id;
        }
    }
}

TEST_F(LevelDesign, EveryLevelHasItsOwnSocialObject) {
    std::set<std::string> seen;
    for (const Livello& l : levels) {
        EXPECT_THAT(l.file, MatchesRegex("[0-9]{15,16}"));
        // insert() reports false for a value already in the set, which is how a repeated id shows.
        EXPECT_TRUE(seen.insert(l.file).second) << l.nome;
    }
}

TEST_F(LevelDesign, LimitsKeepTheirMix) {
    // For each kind of limit, how many levels have each value: {30, 15} under Time means 15 levels
    // of 30 seconds. The counts add up to all 232 levels, so changing one limit means changing two
    // entries here.
    const std::map<LimitType, Counts> mix = {
        {None, {{20, 1}}},
        {Errors, {{1, 13}, {2, 5}, {3, 25}, {4, 10}, {5, 28}, {6, 2}}},
        {Time,
         {{10, 7},
          {15, 3},
          {20, 2},
          {30, 15},
          {40, 5},
          {50, 8},
          {60, 21},
          {70, 2},
          {80, 3},
          {85, 1},
          {90, 10},
          {100, 3},
          {120, 4},
          {150, 1},
          {240, 1}}},
        {Balls,
         {{1, 1}, {2, 1}, {3, 9}, {4, 1}, {5, 6}, {6, 8}, {7, 4}, {8, 14}, {9, 1}, {10, 17}}}};
    std::map<LimitType, Counts> found;
    for (const Livello& l : levels) ++found[l.type][l.limit];
    EXPECT_EQ(found, mix);
}

TEST_F(LevelDesign, SetUpsKeepTheirMix) {
    EXPECT_EQ(count(&Livello::guanto)[1], 80);
    EXPECT_EQ(count(&Livello::eye)[1], 29);
    EXPECT_EQ(count(&Livello::palla_err)[1], 156);
    const Counts walls = {{10, 25}, {15, 3},  {20, 12}, {25, 3}, {30, 12}, {40, 14}, {50, 12},
                          {60, 11}, {70, 10}, {80, 4},  {90, 3}, {100, 1}, {120, 1}, {140, 1}};
    EXPECT_EQ(count(&Livello::muro_h, &Livello::muro), walls);
    // A level without a wall must hold height 0, because the comparison of obstacles between
    // states adds up muro_h without looking at muro.
    EXPECT_EQ(count(&Livello::muro_h, std::not_fn(&Livello::muro)), (Counts{{0, 120}}));
    // A resting ball has no level with 0 here, while 71 of the thrown ones do.
    EXPECT_EQ(count(&Livello::palla_x, &Livello::palla_ferma),
              (Counts{{2, 16}, {3, 37}, {4, 62}, {5, 1}}));
    EXPECT_EQ(count(&Livello::palla_x, std::not_fn(&Livello::palla_ferma)),
              (Counts{{0, 71}, {2, 12}, {3, 6}, {4, 27}}));
}

TEST_F(LevelDesign, ObjectivesKeepTheirMixAndRanges) {
    struct Row {
        int slot;
        ObjectiveType type;
        int levels;
        int lowest;
        int highest;
    };
    // Slot, type, number of levels, lowest target and highest target. Slots count from 0, so slot
    // 2 is the third objective.
    const Row rows[] = {{0, Points, 232, 100, 16000},
                        {1, Points, 46, 300, 17000},
                        {2, Points, 26, 400, 25000},
                        {1, Shot, 37, 110, 1100},
                        {2, Shot, 45, 70, 1000},
                        {1, Goals, 47, 5, 100},
                        {2, Goals, 43, 3, 100},
                        {1, Crossbars, 30, 1, 40},
                        {2, Crossbars, 37, 1, 35},
                        {1, CrossbarsInOneGoal, 16, 2, 7},
                        {2, CrossbarsInOneGoal, 31, 2, 10},
                        {1, ErrorBallCrossbars, 28, 1, 20},
                        {2, ErrorBallCrossbars, 19, 1, 10},
                        {1, Lobs, 6, 2, 5},
                        {2, Lobs, 10, 1, 8},
                        {1, Eyes, 11, 3, 20},
                        {2, Eyes, 8, 5, 25},
                        {1, ErrorBallEyes, 4, 2, 6},
                        {2, ErrorBallEyes, 5, 1, 15},
                        {1, EyeCenters, 7, 1, 9},
                        {2, EyeCenters, 8, 1, 7}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << "objective " << row.slot + 1 << ", type " << static_cast<int>(row.type));
        // Sorted, so the first and last entries are the extremes, and equal targets are still
        // counted one by one.
        std::multiset<int> targets;
        for (const Livello& l : levels) {
            const Objective objective = l.objectives()[row.slot];
            if (objective.type == row.type) targets.insert(objective.target);
        }
        // Has to stop the test on a mismatch, since an empty set has no first or last entry to
        // read.
        ASSERT_EQ(std::ssize(targets), row.levels);
        EXPECT_EQ(*targets.begin(), row.lowest);
        EXPECT_EQ(*targets.rbegin(), row.highest);
    }
}

TEST_F(LevelDesign, ARepeatedObjectiveAsksForMore) {
    int repeating = 0;
    for (const Livello& l : levels) {
        std::map<ObjectiveType, int> asked;
        for (const Objective& objective : l.objectives()) {
            // A type not yet seen starts at 0, so this also demands that targets are above 0.
            // Level 5 asks for 200 points, 5 goals and 400 points: the second points target passes
            // because 400 is more than 200.
            EXPECT_GT(objective.target, asked[objective.type]) << l.nome;
            asked[objective.type] = objective.target;
        }
        // Three objectives with fewer than three types mean that one type is repeated.
        repeating += asked.size() < 3;
    }
    EXPECT_EQ(repeating, 69);
}

TEST_F(LevelDesign, RewardsAndPlacesKeepTheirRanges) {
    EXPECT_EQ(range(&Livello::soldi1), std::pair(Count{50}, Count{1300}));
    EXPECT_EQ(range(&Livello::soldi2), std::pair(Count{50}, Count{1400}));
    EXPECT_EQ(range(&Livello::soldi3), std::pair(Count{50}, Count{1450}));
    for (const Livello& l : levels) {
        for (const Objective& o : l.objectives()) EXPECT_EQ(o.reward % 50, 0) << l.nome;
    }
    EXPECT_EQ(range(&Livello::x), std::pair(0.0875f, 0.93f));
    EXPECT_EQ(range(&Livello::y), std::pair(0.05f, 0.95f));
}

TEST_F(LevelDesign, HomeLevelsDifferOnlyInTheServe) {
    std::vector<std::pair<bool, int>> serves;
    for (const Livello& l : db->get_livelli(kHome)) {
        // The home levels share the limit, the obstacles and the objectives, so the serves
        // collected below are what is left to tell them apart.
        EXPECT_THAT(std::tie(l.type, l.limit, l.palla_err), FieldsAre(Errors, 5, true));
        EXPECT_FALSE(l.guanto || l.muro || l.eye);
        EXPECT_THAT(l.objectives(),
                    ElementsAre(FieldsAre(Points, 100, 50), FieldsAre(Points, 300, 100),
                                FieldsAre(Points, 500, 150)));
        serves.emplace_back(l.palla_ferma, l.palla_x);
    }
    // Whether the ball rests, and its palla_x, in level order.
    EXPECT_EQ(serves, (decltype(serves){{true, 2}, {false, 2}, {false, 0}, {false, 0}}));
    EXPECT_EQ(level(kTrainingLevel).nome, "Training");
}

TEST_F(LevelDesign, SignatureLevelsStayAsTheyAre) {
    const auto limit = [&](int id) {
        return std::pair(level(id).type, static_cast<int>(level(id).limit));
    };
    // Stands for values that may change freely, such as the rewards of the long levels.
    const auto any = testing::_;
    EXPECT_EQ(limit(5), std::pair(Time, 30));
    EXPECT_TRUE(level(5).palla_ferma && level(5).palla_x == 2);
    EXPECT_THAT(level(5).objectives(),
                ElementsAre(FieldsAre(Points, 200, 50), FieldsAre(Goals, 5, 100),
                            FieldsAre(Points, 400, 100)));
    // The one level without a kind of limit. The others below hold extremes too: the longest time,
    // the highest wall, the only palla_x of 5 and the highest points targets.
    EXPECT_EQ(limit(48), std::pair(None, 20));
    EXPECT_EQ(limit(50), std::pair(Time, 240));
    EXPECT_THAT(level(50).objectives(),
                ElementsAre(FieldsAre(Points, 16000, any), FieldsAre(Goals, 100, any),
                            FieldsAre(Points, 20000, any)));
    EXPECT_EQ(level(130).muro_h, 140);
    EXPECT_EQ(level(182).palla_x, 5);
    EXPECT_EQ(limit(210), std::pair(Time, 150));
    EXPECT_THAT(level(210).objectives(),
                ElementsAre(any, FieldsAre(Points, 17000, any), FieldsAre(Points, 25000, any)));
}

TEST_F(LevelDesign, EveryObjectiveIsPossible) {
    for (const Livello& l : levels) {
        for (const Objective& objective : l.objectives()) {
            // Only a necessary condition: it shows that enough balls are served, not that the
            // target is easy.
            EXPECT_LE(objective.target, highestFairTarget(l, objective.type))
                << l.nome << ", type " << static_cast<int>(objective.type);
        }
    }
}

TEST_F(LevelDesign, EveryBallCanBeGotOverTheWall) {
    constexpr float kBallAndHalfWall = 15 + 5;
    for (const Livello& l : levels) {
        // A palla_x of 0 gives no place to measure from, and dividing by it would make the run
        // minus infinity.
        if (!l.muro || l.palla_x == 0) continue;
        // The way from the serve to the near side of the wall in the middle, on the tablet. With
        // palla_x 4 it is 230 - 115 - 20 = 95, with 3 about 57. With 2 the serve is in the middle
        // itself, giving -20, which fails.
        const float run = kTablet.width / 2 - kTablet.width / l.palla_x - kBallAndHalfWall;
        EXPECT_GT(run, 0) << l.nome << " serves onto the wall";
        // A thrown ball is kicked in the air; a resting one must not need more than 45 degrees.
        EXPECT_TRUE(!l.palla_ferma || l.muro_h <= run) << l.nome;
    }
}

TEST_F(LevelDesign, NeighboursDifferInTheirKindOfLimit) {
    for (int id = 2; id <= std::ssize(levels); ++id) {
        const Livello& l = level(id);
        // The home levels all have a limit on errors, so the rule cannot hold there. The first
        // level of a state is not compared with the last one of the state before.
        if (l.stato == kHome || l.stato != level(id - 1).stato) continue;
        EXPECT_NE(l.type, level(id - 1).type) << l.nome;
    }
}

TEST_F(LevelDesign, DearerStatesPayMoreAndHaveMoreInTheWay) {
    // Puts gloves and walls on one scale: a glove weighs as much as a wall of height 40.
    constexpr int kGloveAsWallHeight = 40;
    const std::vector<StatoPercorso> states = statesByPrice();
    std::array<int, 4> obstaclesByQuarter{};
    double lastPay = 0;
    for (std::size_t i = 0; i < states.size(); ++i) {
        const std::vector<Livello> own = db->get_livelli(states[i].id);
        const double pay = static_cast<double>(rewards(own)) / std::ssize(own);
        // Strictly more per level than the next cheaper state, so two states with the same average
        // fail as well.
        EXPECT_GT(pay, lastPay) << states[i].nome;
        lastPay = pay;

        int obstacles = 0;
        for (const Livello& l : own) obstacles += l.muro_h + l.guanto * kGloveAsWallHeight;
        // Multiplying first spreads the states over four groups: of 24 states, the six cheapest go
        // to index 0 and the six dearest to index 3. The average per level is rounded down before
        // it is added.
        obstaclesByQuarter[i * 4 / states.size()] += obstacles / std::ssize(own);
    }
    EXPECT_TRUE(std::ranges::is_sorted(obstaclesByQuarter))
        << testing::PrintToString(obstaclesByQuarter);
}

TEST_F(LevelDesign, ThreeQuartersOfTheRewardsAlwaysBuyTheNextState) {
    int balance = db->balance();
    for (const StatoPercorso& state : statesByPrice()) {
        ASSERT_GE(balance, state.prezzo) << state.nome;
        // Buys the states from the cheapest up and earns three quarters of the rewards in each one
        // before the next. A state with rewards of 1000 adds 750 less its own price.
        balance += rewards(db->get_livelli(state.id)) * 3 / 4 - state.prezzo;
    }
}

TEST_F(LevelDesign, NoTouchLandsOnTwoBalls) {
    constexpr float kBallSize = 40;
    const std::vector<StatoPercorso> states = db->get_percorso();
    for (const Livello& a : levels) {
        for (const Livello& b : levels) {
            // Takes each pair within a state once and leaves out a level paired with itself.
            if (a.stato != b.stato || a.id >= b.id) continue;
            for (const Size screen : kScreens) {
                // Looks a state up by its position, so this needs the list in id order and not the
                // one sorted by price.
                const Size picture = magnified(states.at(a.stato - 1), screen);
                // Two squares of the ball's size stay apart if they are far enough apart in either
                // direction, so the larger distance counts. A difference of 0.2 on a picture 240
                // wide is 48, enough for a ball of 40.
                const float apart = std::max(std::abs(a.x - b.x) * picture.width,
                                             std::abs(a.y - b.y) * picture.height);
                EXPECT_GE(apart, kBallSize) << a.nome << ", " << b.nome << " at " << screen.width;
            }
        }
    }
}

}  // namespace
}  // namespace data
