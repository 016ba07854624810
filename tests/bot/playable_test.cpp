// Keeps the targets in assets/content/livelli.tsv within reach of real play. When one fails,
// build/bot shows how far off it is: see docs/bot.md.

#include "bot/player.hpp"
#include "tests/support/scene_test.hpp"

namespace bot {
namespace {

constexpr int kStates = 24;
constexpr int kFewPlays = 5;

// The sanitizers make play many times slower, and need only a sample of it.
#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t kLevelsPerState = 1;
#else
constexpr std::size_t kLevelsPerState = 100;
#endif

class Playable : public support::SceneTest {
protected:
    void expectStar(Player& player, const data::Livello& level, std::size_t slot) {
        const Attempt attempt = player.tryFor(level.id, slot, kFewPlays);
        EXPECT_GE(attempt.record, attempt.objective.target)
            << "star " << slot + 1 << " of level " << level.id << ", " << level.nome;
    }

    void expectFirstStars(const Skill& skill, int state) {
        Player player(session(), skill, ~options.seed);
        std::vector<data::Livello> levels = game().db.get_livelli(state);
        ASSERT_FALSE(levels.empty());
        levels.resize(std::min(levels.size(), kLevelsPerState));
        for (const data::Livello& level : levels) expectStar(player, level, 0);
    }
};

// A test for each state, so that they can run side by side.
class PlayableState : public Playable, public testing::WithParamInterface<int> {};

TEST_P(PlayableState, AnExpertEarnsEveryFirstStar) {
    expectFirstStars(kExpert, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Career, PlayableState, testing::Range(1, kStates + 1));

TEST_F(Playable, ABeginnerEarnsTheFirstStarsOfTheCheapStates) {
    constexpr int kCheap = 5000;
    for (const data::StatoPercorso& state : game().db.get_percorso()) {
        if (state.prezzo <= kCheap) expectFirstStars(kBeginner, state.id);
    }
}

TEST_F(Playable, EveryTypeOfObjectiveIsEarnedInTheFirstLevelThatAsksForIt) {
    Player player(session(), kExpert, ~options.seed);
    std::set<data::ObjectiveType> tried;
    for (const data::Livello& level : game().db.get_livelli_all()) {
        for (std::size_t slot = 0; slot < 3; ++slot) {
            if (tried.insert(level.objectives()[slot].type).second) expectStar(player, level, slot);
        }
    }
    EXPECT_EQ(tried.size(), 10U);
}

}  // namespace
}  // namespace bot
