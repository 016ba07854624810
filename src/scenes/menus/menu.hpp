/*
 * Declares the menu scene, which keeps references to its pieces and builds the drawers' buttons
 * through small helpers.
 */
#pragma once

#include "kit/curtain.hpp"
#include "kit/free_rewards.hpp"
#include "kit/menus/drawer.hpp"
#include "kit/menus/menu_pieces.hpp"

namespace scenes {

/// "menu": the title, Play and the two drawers.
class Menu : public kit::Scene {
public:
    Menu(engine::Group& view, game::Game& game);

private:
    using Switch = bool (*)(kit::Scene&, bool on);

    kit::Drawer& buildSocialDrawer();
    kit::Drawer& buildSettingsDrawer();
    Node& addPageButton(std::string_view file, data::FreeReward reward);
    Node& addGameServicesButton();
    // `switchTo` gets the wanted state and returns whether the toggle may show it.
    Node& addToggle(bool on, const std::string& name, Switch switchTo);
    Node& addSceneButton(std::string_view file, const std::string& scene);

    void enter();
    void leave(const std::string& scene);

    kit::FreeRewards rewards_;
    kit::Curtain& background2_;
    kit::GameTitle& title_;
    kit::Gruppo& play_;
    // Both drawers are built by methods that run during initialisation, so any member those
    // methods read directly must be declared above.
    kit::Drawer& zip1_;
    kit::Drawer& zip2_;
};

}  // namespace scenes
