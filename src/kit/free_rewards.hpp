#pragma once

#include <functional>
#include <optional>

#include "kit/scene.hpp"

namespace kit {

/// Sends the player out of the game for a free reward, and pays it when he comes back. Make it a
/// member of the scene; a reward that still waits ends with the scene.
class FreeRewards {
public:
    /// `onPaid` runs once the golden balls are stored, as their popup begins to open.
    explicit FreeRewards(Scene& scene, std::function<void()> onPaid = {});
    FreeRewards(const FreeRewards&) = delete;
    FreeRewards& operator=(const FreeRewards&) = delete;

    /// Opens the reward's page or store popup, taken or not, and makes it the one reward that
    /// waits. The scene's layer is left as it is.
    void visit(data::FreeReward reward);

private:
    /// Returns whether the player's next return earns the reward.
    bool goOutside(data::FreeReward reward);
    void pay(data::FreeReward reward);

    Scene& scene_;
    std::function<void()> onPaid_;
    std::optional<data::FreeReward> waiting_;
};

}  // namespace kit
