/*
 * Finds a player among this week's and shows his figures in a popup, points on the right and game
 * counts on the left. A tap goes through `openProfile`, which hands the scene a builder to run;
 * the builder then lays the panel out from the heading downwards.
 */
#include "kit/social/profile_popup.hpp"

#include "kit/social/photo_card.hpp"

namespace kit {

PopUp& creaPopupProfilo(Scene& scene, const data::User& user, const data::TestiVari& texts) {
    constexpr Size kSize{250, 200};
    auto& popup = scene.add<PopUp>(scene);
    Group& panel = popup.popG;
    addPlayerHeading(panel, scene.game, user);
    const float rule = separator(panel, kSize.width, 65).box().bottom;

    TextObject& points = creaText(panel, pointsLabel(user.punti), 26);
    shrinkToWidth(points, 90);
    at(points, 0, rule + 10 + 8 * kLineHeight).setRight(kSize.width - 10);

    float top = rule + 6;
    for (const auto& [label, count] : {std::pair{texts.partite, user.g},
                                       {texts.vittorie, user.v},
                                       {texts.pareggi, user.n},
                                       {texts.sconfitte, user.p}}) {
        TextObject& line = creaText(panel, label + std::to_string(count), 16);
        // The points text must be in place by now, because lines starting above its bottom end 15
        // short of it. Lower ones may reach 10 + 175 = 185, which is 5 short of the close button
        // at 250 - 60 = 190.
        shrinkToWidth(line, top < points.box().bottom ? points.box().left - 15 : 175);
        line.setTopLeft(10, top);
        top += line.height() + 5;
    }

    Image& close = createImage(panel, "tasto_select.png", 50, 50);
    close.setTopLeft(kSize.width - 60, kSize.height - 60);
    popup.closesWith(close, PopUp::Exit::OffScreen);
    popup.addBack(kSize.width, kSize.height);
    return popup;
}

void openProfile(Scene& scene, const std::string& userId) {
    const auto users = weekPlayers(scene.game);
    const data::User* user = findPlayer(users, userId);
    if (!user) {
        scene.controlloPopup();
        return;
    }
    // The builder takes its own copy of the player, since `user` points into a local list.
    scene.openPopup([&scene, user = *user]() -> PopUp& {
        return creaPopupProfilo(scene, user, scene.game.db.get_testi_vari(scene.language));
    });
}

}  // namespace kit
