/*
 * Assembles a popup with two image buttons, one for leaderboards and one for achievements, above a
 * separator and a cancel button. The pieces are stacked from the top down, each placed from the
 * box of the one before, and the backing panel comes last because its height follows from the
 * cancel button's bottom.
 */
#include "kit/menus/game_popup.hpp"

#include "engine/services/game_network.hpp"
#include "kit/text_button.hpp"

namespace kit {

PopUp& creaGamePopup(Scene& scene, const std::string& title, const data::TestiVari& texts) {
    constexpr float kWidth = 250;
    constexpr float kButtonsY = 91;
    auto& popup = scene.add<PopUp>(scene);
    Group& panel = popup.popG;
    popup.addTitle(title, kWidth);

    // The button actions keep references to this service and to the scene, so both must outlive
    // the popup.
    GameNetwork& service = scene.runtime().gameNetwork();
    const auto addButton = [&](std::string_view file, float x, std::function<void()> action) {
        Image& button = at(createImage(panel, file, 50, 50), x, kButtonsY);
        scene.pressable(button, Layer::Popup, std::move(action), {.keepsLayer = true});
    };
    addButton("tasto_classifica_game.png", kWidth / 2 - 50, [&scene, &service] {
        scene.game.submitHighScores();
        service.showLeaderboards();
    });
    addButton("tasto_obiettivi_game.png", kWidth / 2 + 50,
              [&service] { service.showAchievements(); });

    // The buttons end at 91 + 25 = 116, and the separator follows 25 below, at 141.
    const Rect& sep2 = separator(panel, kWidth, kButtonsY + 25 + 25);
    TextButton& tastoCancel = creaTastoText(panel, texts.cancel, {}, kWidth - 20);
    at(tastoCancel, kWidth / 2, 0).setTop(sep2.box().bottom + 5);
    popup.closesWith(tastoCancel);
    popup.addBack(kWidth, tastoCancel.box().bottom + 10);
    return popup;
}

}  // namespace kit
