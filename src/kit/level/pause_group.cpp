/*
 * Builds a pause overlay from a band of buttons and a card that start beyond the left edge and
 * slide in and out together. Each piece's two places follow from its own width and the
 * container's. The level's version adds two buttons to the left of the resume button, then fills
 * the card with the level's name and objectives.
 */
#include "kit/level/pause_group.hpp"

#include "engine/runtime.hpp"
#include "kit/objective_row.hpp"
#include "kit/panel.hpp"

namespace kit {
namespace {

constexpr float kGap = 10;
constexpr float kOvershoot = 10;

/// Just beyond the container's left edge.
float hidingPlace(const Gruppo& piece) {
    // x counts from the container's centre to the piece's centre: in a container 480 wide, a piece
    // 240 wide hides at -360 and rests at -120.
    return -(piece._W + piece.width()) / 2;
}

/// Flush with the container's left edge.
float place(const Gruppo& piece) {
    return -(piece._W - piece.width()) / 2;
}

Gruppo& hiddenPanel(Group& parent, float width, float height) {
    Gruppo& piece = creaGruppo(parent);
    creaBackColor3(piece, width, height);
    return at(piece, hidingPlace(piece), 0);
}

Tween enter(Gruppo& piece) {
    return tween(piece).to({.x = place(piece) + kOvershoot}, 200ms).to({.x = place(piece)}, 50ms);
}

Tween leave(Gruppo& piece) {
    return tween(piece)
        .to({.x = place(piece) + kOvershoot}, 50ms)
        .to({.x = hidingPlace(piece)}, 200ms);
}

}  // namespace

PauseGroup::PauseGroup(Group& parent)
    : Container(parent, parent.runtime().screen().width, parent.runtime().screen().height),
      btns(hiddenPanel(*this, width(), height() / 2)),
      info(hiddenPanel(*this, width() / 2, height() - 20)),
      resume(addButton("tasto_resume.png", width() - kGap)) {
    setPosition(width() / 2, height() / 2);
}

Tween PauseGroup::slideIn() {
    enter(btns);
    // Both pieces move for 250 ms, so the end of the card's tween, the one returned, is the end of
    // the band's too.
    return enter(info);
}

Tween PauseGroup::slideOut() {
    leave(btns);
    return leave(info);
}

// `right` is the button's right edge, so passing the last button's left edge less the gap builds
// the row leftwards: width - 10, width - 80, width - 150.
Image& PauseGroup::addButton(std::string_view file, float right) {
    constexpr float kSize = 60;
    return at(createImage(btns, file, kSize, kSize), right - kSize / 2,
              height() / 2 - kGap - kSize / 2);
}

LevelPauseGroup::LevelPauseGroup(Group& parent, const data::Database& db,
                                 const data::Stars& metBefore, const data::Livello& livello,
                                 data::Language language)
    : PauseGroup(parent),
      retry(addButton("tasto_retry.png", resume.box().left - kGap)),
      menu(addButton("tasto_menu.png", retry.box().left - kGap)) {
    const Size card{info.width(), info.height()};
    TextObject& title = creaText(info, livello.nome, 22);
    shrinkToWidth(at(title, card.width / 2, 26), card.width - 20);
    separator(info, card.width, 49.5F);

    constexpr float kRowsTop = 55;
    // Each row is centred in one of three equal bands: in a card 300 high they are about 78 high,
    // the first centred near 94.
    const float band = (card.height - 10 - kRowsTop) / 3;
    const auto objectives = livello.objectives();
    for (std::size_t i = 0; i < objectives.size(); ++i) {
        at(creaObiettivoMappa(info, db, language, objectives[i], card.width - 20, metBefore[i]),
           card.width / 2, kRowsTop + band * (static_cast<float>(i) + 0.5F));
    }
}

LevelPauseGroup& creaPauseGroup(Group& parent, const data::Database& db,
                                const data::Stars& metBefore, const data::Livello& livello,
                                data::Language language) {
    return parent.add<LevelPauseGroup>(db, metBefore, livello, language);
}

}  // namespace kit
