#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AchievementUnlock {
    std::string identifier;
    std::optional<int> percentComplete;
    bool showsCompletionBanner = false;
};

/// Leaderboards and achievements. Guard callbacks with their owner.
class GameNetwork {
public:
    /// The identifiers that the service holds for the player; nothing when it has no data.
    using OnAchievements = std::function<void(const std::optional<std::vector<std::string>>&)>;

    virtual ~GameNetwork() = default;

    virtual void init(const std::string& provider, std::function<void(bool ok)> onStarted) = 0;
    virtual void login(bool userInitiated) = 0;
    virtual void setHighScore(const std::string& board, std::int64_t score) = 0;
    virtual void loadAchievements(OnAchievements onLoaded) = 0;
    virtual void unlockAchievement(const AchievementUnlock& unlock) = 0;
    virtual void showLeaderboards() = 0;
    virtual void showAchievements() = 0;
};

}  // namespace engine
