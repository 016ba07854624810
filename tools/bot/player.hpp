#pragma once

#include "bot/plan.hpp"
#include "engine/random.hpp"
#include "playtest/session.hpp"

namespace bot {

/// How an objective stands after the bot has tried for it.
struct Attempt {
    data::Objective objective;
    /// The level's stored record of that type.
    data::Count record = 0;
    /// 0 when earlier plays had met it.
    int plays = 0;

    bool earned() const { return record >= objective.target; }
};

/// Plays levels without a help. It changes the game through touches alone.
class Player {
public:
    Player(playtest::Session& session, const Skill& skill, std::uint64_t seed);

    /// Plays a level until its objective `slot` (0 to 2) is met, at most `mostPlays` times.
    Attempt tryFor(int level, std::size_t slot, int mostPlays);

private:
    void play(const data::Livello& level, const Plan& plan);
    void playBall(const Plan& plan);
    std::optional<Vec2> chooseFlick(Intent intent, Millis waited);
    void swipe(Vec2 flick);

    bool playing();
    bool cardShown();
    bool ballInReach();
    /// Drawn from the standard normal distribution, near enough.
    float stray();

    playtest::Session& session_;
    Skill skill_;
    engine::Random random_;
};

}  // namespace bot
