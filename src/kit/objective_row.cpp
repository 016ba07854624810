/*
 * Draws one objective as a row with its icon, its words and a star that is either full or empty
 * with the reward on it. The constructor measures the words first, since their height sets the
 * row's height and so the middle on which everything else is centred. animateStella() later
 * reveals the full star, which is created in either case and merely transparent until then.
 */
#include "kit/objective_row.hpp"

#include <fmt/core.h>

#include "engine/runtime.hpp"
#include "kit/panel.hpp"

namespace kit {
namespace {

constexpr float kWordsSize = 12;

}  // namespace

ObjectiveRow::ObjectiveRow(Group& parent, const data::Objective& objective,
                           const std::string& words, float width, bool done)
    : Gruppo(parent) {
    // Wrapped only when it must be, so that its box is no wider than its words; a row of wrapped
    // words grows to hold them.
    const float room = width - 110;
    // Measured without wrapping first: a row 300 wide has room for 190, so the words end by 240,
    // clear of the full star's left edge at 255.
    const bool fits =
        runtime().typesetter().layOut(words, {{kGameFont, kWordsSize}})->size.width <= room;
    TextObject& tx2 = creaTextGroup(*this, words, kWordsSize, kWhite, fits ? 0 : room);
    const float height = std::max(40.0F, tx2.height());
    const float middle = height / 2;
    at(tx2, 0, middle).setLeft(50);
    words_ = &tx2;

    // The panel covers 30 to width, so the icon, from 5 to 45, juts out over its left end.
    at(creaBackColor4(*this, width - 30, height - 2), width / 2 + 15, middle).toBack();
    creaRect(*this, width, height).toBack();
    at(createImage(*this, objectiveIcon(objective.type), 40, 40), 25, middle);

    const float starX = width - 25;
    at(createImage(*this, "stella_vuota_ob.png", 30, 30), starX, middle).setAlpha(0.5F);
    TextObject& tx3 = creaText(*this, std::to_string(objective.reward), 14, rgb(235, 205, 155));
    at(tx3, starX, middle).setAlpha(done ? 0 : 1);
    st_p_ = &at(createImage(*this, "stella_piena_ob.png", 40, 40), starX, middle);
    st_p_->setAlpha(done ? 1 : 0);
}

// offset counts in star heights, so -1 hops one height up. The star must be at rest when this
// starts, because its current y is taken as the landing place.
void ObjectiveRow::animateStella(float offset) {
    const float rest = st_p_->y();
    tween(*st_p_)
        .to({.y = rest + offset * st_p_->height(), .scale = 2, .alpha = 1}, 200ms, outQuad)
        .to({.y = rest, .scale = 1}, 200ms, inQuad);
    // The wait equals the two hops of 200ms, so the whole parent gives its short dip just as the
    // star lands.
    tween(*parent()).wait(400ms).to({.scale = 0.91}, 50ms, outQuad).to({.scale = 1}, 50ms, inQuad);
}

ObjectiveRow& creaObiettivoMappa(Group& parent, const data::Database& db, data::Language language,
                                 const data::Objective& objective, float width, bool done) {
    const std::string words = db.objectiveTexts(objective.type, language).line(objective.target);
    return parent.add<ObjectiveRow>(objective, words, width, done);
}

std::string objectiveIcon(data::ObjectiveType type) {
    return fmt::format("icon_ob_{}.png", static_cast<int>(type));
}

}  // namespace kit
