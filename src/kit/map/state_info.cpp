/*
 * Lays out the details of one state from top to bottom: its name, theme, number of levels, a last
 * row, and the balance at the foot. The last row holds the stars if the state is unlocked, or else
 * the price and a button. It has a group of its own, so `showUnlocked` can empty it and put the
 * stars in the same place without touching the rest. `showBalance` can be called again whenever
 * the balance changes.
 */
#include "kit/map/state_info.hpp"

#include <fmt/core.h>

#include "kit/panel.hpp"
#include "kit/reward_popup.hpp"
#include "kit/theme_tile.hpp"

namespace kit {
namespace {

constexpr float kMargin = 10;

TextObject& label(Group& panel, const std::string& words) {
    TextObject& text = creaText(panel, words, 14);
    text.setLeft(kMargin);
    return text;
}

void standBefore(Node& text, const Node& icon) {
    text.setY(icon.y());
    text.setRight(icon.box().left);
}

}  // namespace

StateInfo::StateInfo(Group& parent, const data::StatoPercorso& state,
                     std::span<const data::Livello> livelli, std::int64_t balance,
                     const data::TestiVari& texts)
    : Gruppo(parent),
      title(at(creaText(*this, state.nome, 22), _W / 4, 26)),
      tema_label(label(*this, texts.theme)),
      livelli_label(label(*this, texts.livelli)),
      piu_soldi(createImage(*this, "tasto_plus.png", 50, 50)),
      soldi_val(goldenBall(*this, 40)),
      soldi(creaText(*this, "", 22)),
      lastRow_(add<Group>()) {
    const float panelWidth = _W / 2;
    creaBackColor3(*this, panelWidth, _H).toBack();
    shrinkToWidth(title, panelWidth - 20);
    const Rect& sep = separator(*this, panelWidth, 49.5F);

    Image& tema = themeThumbnail(*this, state.tema, 80);
    tema.setRight(rightColumn());
    tema.setTop(sep.y() + 5);
    // The labels were created without a height of their own, and take it from the value on their
    // right once that is placed.
    tema_label.setY(tema.y());

    TextObject& count = creaText(*this, std::to_string(livelli.size()), 18);
    count.setRight(rightColumn());
    count.setTop(tema.box().bottom + 5);
    livelli_label.setY(count.y());

    // Must be set before either call below, because `fillRow` reads it. It is kept for
    // `showUnlocked`, which fills the row again later.
    lastRowTop_ = count.box().bottom + 10;
    state.sbloccato ? showStars(livelli, texts, "stella_piena_ob.png")
                    : showPrice(state.prezzo, texts);

    const Rect& sep2 = separator(*this, panelWidth, _H - 60.5F);
    piu_soldi.setRight(rightColumn());
    piu_soldi.setTop(sep2.y() + 3);
    soldi_val.setRight(piu_soldi.box().left - 10);
    soldi_val.setTop(sep2.y() + 10);
    showBalance(balance);
    setPosition(shownX(), _H / 2);
}

// The text is shrunk before it is placed, so that its right edge meets the ball at its final
// width.
void StateInfo::showBalance(std::int64_t balance) {
    soldi.aggiornaText(timesLabel(balance));
    shrinkToWidth(soldi, soldi_val.box().left - kMargin);
    standBefore(soldi, soldi_val);
}

// The panel keeps no levels, so the caller passes them again for the count of stars.
void StateInfo::showUnlocked(std::span<const data::Livello> livelli, const data::TestiVari& texts) {
    lastRow_.clear();
    showStars(livelli, texts, "stella_piena.png");
}

// The icon must already be a child of `lastRow_`, as both callers make it, or clearing the row
// would leave it behind.
TextObject& StateInfo::fillRow(const std::string& words, const std::string& value, Image& icon) {
    icon.setRight(rightColumn());
    icon.setTop(lastRowTop_);
    standBefore(creaText(lastRow_, value, 18), icon);
    TextObject& text = label(lastRow_, words);
    text.setY(icon.y());
    return text;
}

void StateInfo::showPrice(data::Count price, const data::TestiVari& texts) {
    prezzo_label = fillRow(texts.prezzo, timesLabel(price), goldenBall(lastRow_, 30));
    // Measured before the button joins the group, so that only the price row counts.
    const float top = lastRow_.box().bottom + 10;
    tasto_sbloc = at(unlockButton(lastRow_, texts), _W / 4, 0);
    tasto_sbloc->setTop(top);
}

void StateInfo::showStars(std::span<const data::Livello> livelli, const data::TestiVari& texts,
                          std::string_view icon) {
    // Three stars can be won in a level, so 11 stars in 5 levels read "11/15".
    fillRow(texts.stelle, fmt::format("{}/{}", data::countStars(livelli), 3 * livelli.size()),
            createImage(lastRow_, icon, 25, 25));
}

StateInfo& creaStatoInfo(Group& parent, data::StatoPercorso state,
                         std::span<const data::Livello> livelli, std::int64_t balance,
                         const data::TestiVari& texts) {
    // `state` is a copy, so the caller's own state keeps its flag.
    state.sbloccato = false;
    return parent.add<StateInfo>(state, livelli, balance, texts);
}

// The button is built once to measure it, and built again with a fixed width only if it is too
// wide. On a screen 480 wide the room is 211.2; a tenth larger, that is about 232, still within
// the panel's 240.
TextButton& unlockButton(Group& parent, const data::TestiVari& texts) {
    constexpr ButtonIcon kLock{"lock.png", 40, 40};
    TextButton& natural = creaTastoText(parent, texts.unblock, kLock, 0);
    // Even when pressed, and so a tenth larger, it must stay on the panel.
    const float room = natural._W / 2 * 0.88F;
    if (natural.width() <= room) return natural;
    natural.remove();
    return creaTastoText(parent, texts.unblock, kLock, room);
}

}  // namespace kit
