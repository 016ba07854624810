#pragma once

#include <array>

#include "kit/counter_badge.hpp"
#include "kit/level/fixed_group.hpp"
#include "kit/scene.hpp"

namespace scenes {

/// The earlier hub's panel: last week's winner over a row of four buttons, two of which count
/// what waits for the player.
class ButtonMenu : public kit::FixedGroup {
public:
    static constexpr float kWidth = 235;
    static constexpr float kButton = 50;

    /// The buttons from the right: invite, challenge, matches, requests.
    enum class Button { Invita, Sfida, Partite, Richieste };

    struct Counts {
        int requests = 0;
        int toPlay = 0;
    };

    ButtonMenu(engine::Group& parent, kit::Scene& scene, float height, Counts counts);

private:
    /// The back panel, then the buttons in the order of `Button`.
    std::array<engine::Image*, 4> addButtons(float height);

    std::array<engine::Image*, 4> buttons_;

public:
    engine::Image& button(Button which) { return *buttons_[static_cast<std::size_t>(which)]; }
    kit::CounterBadge& r_not;
    kit::CounterBadge& p_not;
    /// Only while the player has last week's prize to collect.
    engine::Image* prize = nullptr;
    /// Last week's winning points, for the prize.
    int points = 0;

    /// Where a button's centre is, from the panel's top-left corner.
    static engine::Vec2 buttonCentre(Button which, float height);

private:
    void addWinner(kit::Scene& scene);
};

/// Requests received and accepted matches still to play, from the stored matches.
ButtonMenu::Counts countChallenges(const game::Game& game);

}  // namespace scenes
