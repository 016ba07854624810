/*
 * Builds small ready-made pieces for the menus: the title, the play button, the audio toggles and
 * the confirmation banner. They are plain groups with fixed inner coordinates, and the caller
 * places them and attaches any touch handling. AudioToggle alone carries a state, held in the
 * opacity of its upper image.
 */
#include "kit/menus/menu_pieces.hpp"

#include "kit/texts.hpp"

namespace kit {

// The height follows from the picture's proportions of 52 to 29, so a width of 260 gives 145.
GameTitle::GameTitle(Group& parent, float width)
    : Gruppo(parent), goal(createImage(*this, "titolo.png", width, width * 29 / 52)) {
    creaImmagineTrasparente(*this).toBack();
    at(goal, _W / 2, 0).setTop(10);
}

AudioToggle::AudioToggle(Group& parent, bool on, const std::string& name)
    : Gruppo(parent), sound_on_(at(createImage(*this, "tasto_" + name + ".png", 50, 50), 25, 25)) {
    // The off picture stays visible underneath, so hiding the on picture is enough to show the
    // other state.
    at(createImage(*this, "tasto_" + name + "_off.png", 50, 50), 25, 25).toBack();
    show(on);
}

GameTitle& creaTitoloGioco(Group& parent, float width) {
    return parent.add<GameTitle>(width);
}

Gruppo& creaTastoPlay(Group& parent, const std::string& label) {
    Gruppo& button = creaGruppo(parent);
    at(createImage(button, "tasto_play.png", 180, 60), 90, 30);
    TextObject& punti = at(creaText(button, label, 34), 90, 27);
    // Fits both ways but never enlarges: a label 288 wide and 40 high gets min(1, 0.5, 1.35) =
    // 0.5.
    punti.setScale(std::min({1.0F, 144 / punti.width(), 54 / punti.height()}));
    return button;
}

AudioToggle& creaTastoAudio(Group& parent, bool on, const std::string& name) {
    return parent.add<AudioToggle>(on, name);
}

Gruppo& creaConfFace(Group& parent, const std::string& message) {
    constexpr float kWidth = 300;
    constexpr float kTextLeft = 70;
    constexpr float kTextWidth = 220;
    Gruppo& banner = creaGruppo(parent);
    at(createImage(banner, "face_icon_conf.png", 60, 60), 30, 30);

    TextObject& title = creaText(banner, "Post published on your wall", 16, kBlack);
    shrinkToWidth(title, kTextWidth);
    title.setTopLeft(kTextLeft, 5);
    Rect& line = banner.add<Rect>(kTextWidth, 0.5F, kBlack);
    line.setTopLeft(kTextLeft, title.box().bottom + 1);
    TextObject& words = creaTextGroup(banner, message, 11, kBlack, kTextWidth);
    words.setTopLeft(kTextLeft, line.box().bottom + 2);

    // At least as high as the icon; a longer message stretches the banner and leaves 10 below it.
    const float height = std::max(60.0F, words.box().bottom + 10);
    const auto addSheet = [&](float margin, Color color) {
        auto& sheet = banner.add<RoundedRect>(kWidth + margin, height + margin, 5, color);
        at(sheet, kWidth / 2, height / 2).toBack();
    };
    // Each sheet goes behind those before it, so the order matters: the light one must come first,
    // and the two larger ones then show as a soft rim of 1.5 and 2.5 on either side.
    addSheet(0, rgb(240, 240, 240));
    addSheet(3, kBlack.withAlpha(0.3F));
    addSheet(5, kBlack.withAlpha(0.2F));
    return banner;
}

}  // namespace kit
