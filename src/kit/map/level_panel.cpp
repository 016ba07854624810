/*
 * Lays out the panel for a chosen level: a header, the limit with its help button, the objectives
 * and a play button. The parts sit in three layers, frame, objectives and limit, so that a copy
 * can show just one of them. The constructor places the header and play button first; the layout
 * for a training or a common level then takes its space and returns the room left for the
 * objectives.
 */
#include "kit/map/level_panel.hpp"

#include "kit/counter_badge.hpp"
#include "kit/panel.hpp"

namespace kit {
namespace {

constexpr float kHeaderHeight = 40;
constexpr float kContentTop = kHeaderHeight + 2;

}  // namespace

LevelPanel::LevelPanel(Group& parent, Scene& scene, const data::Livello& livello,
                       const data::TestiVari& texts)
    : Gruppo(parent),
      scene_(scene),
      livello_(livello),
      frame(add<Group>()),
      objectives(add<Group>()),
      limit(add<Group>()),
      tasto_play(creaTastoText(objectives, texts.play, {}, (panel().width - 40) / 2)),
      title(at(creaText(frame, livello.nome, 20), panel().width / 2, 20)),
      title_lev_desc(creaLimite(limit, panel().width - (training() ? 100 : 90), limitText(false),
                                livello.type)),
      tasto_aiuto(creaTastoAiuti(limit, livello.type)) {
    const auto [width, height] = panel();
    // Created after the title, so it has to be sent behind it.
    creaBackColor3(frame, width, height).toBack();
    shrinkToWidth(title, width - 20);
    separator(frame, width, kHeaderHeight - 0.5F);

    at(tasto_play, width / 2, 0).setBottom(height - 10);
    const float sep3 = separator(frame, width, tasto_play.box().top - 5.5F).y();

    title_lev_desc.setTop(kContentTop);
    tasto_aiuto.setTop(kContentTop);
    tasto_aiuto.setRight(width - 15);
    addObjectives(training() ? layOutTraining(sep3) : layOutCommon(sep3));
    setPosition(_W / 2, _H / 2);
}

void LevelPanel::showHelp(bool armed) {
    // A training level has no badge, as only layOutCommon() makes one.
    if (not_aiuto_active_) not_aiuto_active_->show(armed);
    title_lev_desc.aggiornaText(limitText(armed));
}

std::string LevelPanel::limitText(bool withHelp) const {
    const int bonus = withHelp ? data::helpBonus(livello_.type) : 0;
    // The sum saturates, so a limit near the top of its range cannot wrap round when the bonus is
    // added.
    return scene_.game.db.limitTexts(livello_.type, scene_.language)
        .line(data::saturatingAdd(livello_.limit, bonus));
}

Box LevelPanel::layOutCommon(float bottom) {
    title_lev_desc.setLeft(15);
    // A banner at least 4 taller than the button rules the row: the button is centred on it and
    // the objectives start below it. Otherwise they start below the button.
    const bool tallBanner = title_lev_desc.height() >= tasto_aiuto.height() + 4;
    if (tallBanner) tasto_aiuto.setY(title_lev_desc.y());

    const Box button = tasto_aiuto.box();
    const int helps = scene_.game.db.helpsLeft(livello_.type);
    at(creaNotificaGrande(limit, helps), button.right - 7, button.bottom - 7);
    not_aiuto_active_ = at(creaNotificaActive(limit), button.left + 7, button.bottom - 7);

    const float top = tallBanner ? title_lev_desc.box().bottom + 2 : button.bottom + 4;
    return {10, top, panel().width - 10, bottom};
}

Box LevelPanel::layOutTraining(float bottom) {
    tasto_aiuto.setAlpha(0);
    const float listHeight = bottom - kHeaderHeight - 2;
    frame.add<Rect>(1, listHeight, app_color).setTopLeft(84.5F, kHeaderHeight);
    slide = frame.add<ThemeList>(scene_, listHeight);
    slide->setTopLeft(5, kHeaderHeight + 1);

    title_lev_desc.setX(panel().width / 2 + 41);
    const Box banner = title_lev_desc.box();
    return {banner.left, banner.bottom + 5, banner.right, bottom};
}

void LevelPanel::addObjectives(const Box& room) {
    const data::Stars stars = data::calcolaStelle(livello_);
    // Three equal bands, each objective in the middle of one: a room 150 high puts them 25, 75 and
    // 125 below its top.
    const float band = room.height() / 3;
    float y = room.top + band / 2;
    for (std::size_t k = 0; k < ob.size(); ++k, y += band) {
        ob[k] = &creaObiettivoMappa(objectives, scene_.game.db, scene_.language,
                                    livello_.objectives()[k], room.width(), stars[k]);
        ob[k]->setPosition(room.centre().x, y);
    }
}

LevelPanel& creaStatoSelect1(Group& parent, Scene& scene, const data::Livello& livello,
                             const data::TestiVari& texts) {
    auto& copy = parent.add<LevelPanel>(scene, livello, texts);
    // The whole panel is built so that the limit sits exactly where it does in a full one; hiding
    // two layers leaves only that.
    copy.frame.setAlpha(0);
    copy.objectives.setAlpha(0);
    return copy;
}

LevelPanel& creaStatoSelect2(Group& parent, Scene& scene, const data::Livello& livello,
                             const data::TestiVari& texts) {
    auto& copy = parent.add<LevelPanel>(scene, livello, texts);
    // The play button belongs to the objectives layer, so it stays visible with them.
    copy.frame.setAlpha(0);
    copy.limit.setAlpha(0);
    return copy;
}

}  // namespace kit
