#pragma once

#include <cstdint>
#include <filesystem>
#include <map>

#include "engine/services/device.hpp"
#include "engine/services/game_network.hpp"
#include "platform/services/answer_queue.hpp"
#include "platform/services/local_native.hpp"

namespace platform {

/// Keeps the player's best scores and achievements in the data folder and shows them in a dialog in
/// the game's language, under the titles that content/game_service.json gives their identifiers.
class LocalGameNetwork : public engine::GameNetwork {
public:
    LocalGameNetwork(const engine::Device& device, LocalNative& native, AnswerQueue& answers);

    void init(const std::string& provider, std::function<void(bool ok)> onStarted) override;
    void login(bool /*userInitiated*/) override {}
    void setHighScore(const std::string& board, std::int64_t score) override;
    void loadAchievements(OnAchievements onLoaded) override;
    void unlockAchievement(const engine::AchievementUnlock& unlock) override;
    void showLeaderboards() override;
    void showAchievements() override;

private:
    void load();
    void save() const;
    std::string titleOf(const std::string& identifier) const;

    std::filesystem::path file_;
    LocalNative& native_;
    AnswerQueue& answers_;
    /// By identifier, then by language; a title that all languages share is the English one.
    std::map<std::string, std::map<std::string, std::string>> titles_;
    std::map<std::string, std::int64_t> scores_;
    /// In the order they were earned.
    std::vector<std::string> achievements_;
};

}  // namespace platform
