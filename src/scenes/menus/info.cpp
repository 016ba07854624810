/*
 * Shows the credits as a tall column that creeps upwards in front of a panel. The frame callback
 * and the finger both move `image_`, and the shared `focusButton` keeps them apart: `drag` claims
 * it on touch and frees it on lift, and `scroll` rests meanwhile. Leaving stops the scrolling,
 * sends the column off, and then withdraws the curtain, the button and the panel.
 */
#include "scenes/menus/info.hpp"

#include "kit/menus/credits_column.hpp"

namespace scenes {

using namespace kit;

namespace {

std::vector<CreditRow> creditRows(const game::Credits& names, const data::TestiVari& texts) {
    std::vector<CreditRow> rows{
        CreditImage{"titolo.png", 181, 100}, CreditText{"version 1.2", 12},
        CreditText{texts.created_by, 16},    CreditImage{"created.png", 200, 38},
        CreditText{"Quillvane team: ", 16},
    };
    for (const std::string& member : names.team) rows.emplace_back(CreditText{member, 20});
    rows.insert(rows.end(), {
                                CreditText{"       ", 20},
                                CreditText{texts.music_by + " " + names.music, 16},
                                CreditText{texts.graphics_by + " " + names.graphics, 16},
                                CreditText{"      ", 16},
                                CreditText{"Font sketchica: ", 14},
                                FontCredit{},
                            });
    return rows;
}

}  // namespace

// `image_` has to be initialised after `rec_`, whose width sets the width of the column.
Info::Info(Group& view, game::Game& game)
    : Scene(view, game),
      background2_(add<Curtain>(*this)),
      rec_(at(creaBackColor3(*this, _W - 120, _H + 40), _W / 2, 2 * _H)),
      back_(add<BackButton>()),
      image_(buildColumn()) {
    game::fullScreenImage(*this, "background.png").toBack();
    // This puts the centre at half the column's height, the same place `scroll` starts each round
    // from.
    at(image_, _W / 2, 0).setTop(0);
    background2_.raise(-_H / 2);
    tween(rec_).to({.y = _H / 2}, 300ms);

    image_.onTouch([this](const Touch& touch) { drag(touch); });
    scrolling_ = onFrame([this](Frame) { scroll(); });
    pressable(back_, Layer::Screen, [this] { leave(); }, {.clicks = false});
    onBackKey([this] { leave(); });
}

Gruppo& Info::buildColumn() {
    // The handler keeps a reference into `game.settings`, not to a local copy, so it stays valid
    // after this method returns.
    const game::Credits& credits = game.settings.credits;
    const auto openFontPage = [this, &credits] {
        if (!credits.fontPage.empty()) runtime().native().openUrl(credits.fontPage);
    };
    const auto rows = creditRows(credits, game.db.get_testi_vari(language));
    return creaPresText(*this, rows, rec_.width() - 20, [&](Node& button) {
        pressable(button, Layer::Screen, openFontPage, {.keepsLayer = true, .clicks = false});
    });
}

void Info::scroll() {
    // A press on the back button doesn't halt the column; focus on anything else does.
    if (focusButton && !focusButton.is(back_)) return;
    const float start = image_.height() / 2;
    const float y = image_.y() - 1;
    // With a height of 900 and `_H` at 320, y runs from 450 down to -130, where the bottom edge
    // meets the screen's, and then jumps back to 450. The second test catches a column dragged
    // below its start. One shorter than the screen stays at its start.
    image_.setY(y < _H - start || y > start ? start : y);
}

void Info::drag(const Touch& touch) {
    if (touch.began() && !focusButton && levelT == Layer::Screen) {
        focusButton = image_;
        runtime().touches().setFocus(image_, touch.id);
        finger_ = touch;
    }
    // Other fingers are ignored while one holds the column.
    if (!focusButton.is(image_) || touch.id != finger_.id) return;
    // Tested before the layer, so that a lift frees the focus even if another layer has come up
    // meanwhile.
    if (touch.lifted()) {
        focusButton.reset();
    } else if (levelT == Layer::Screen) {
        // Adds only the movement since the last event, so the column doesn't jump to the finger.
        image_.setY(image_.y() + touch.position.y - finger_.position.y);
        finger_ = touch;
    }
}

void Info::leave() {
    // Otherwise `scroll` would go on setting y against the tween.
    scrolling_.cancel();
    tween(image_).to({.y = _H + image_.height() / 2}, 200ms).then([this] {
        background2_.leave({.scene = "menu", .slide = 200ms, .pause = 200ms});
        back_.leave();
        tween(rec_).to({.y = _H + 40 + _H / 2}, 300ms);
    });
}

}  // namespace scenes
