/*
 * Handles one level's panel over an open state: sliding it in, choosing the help, starting the
 * level and closing it again. The state's view steps aside while the panel is up and returns when
 * it closes. Choices are handed to the level through `game.loading`.
 */
#include "data/content_bounds.hpp"
#include "scenes/map/map_cards.hpp"
#include "scenes/map/mappa.hpp"

namespace scenes {

using namespace kit;

void Mappa::apriLivello(const data::Livello& livello) {
    // Help switched on in one level's panel must not carry over to another.
    game.loading.aiuto = false;
    select_ = at(add<LevelPanel>(*this, livello, texts_), _W / 2, _H * 1.5F);
    // The handlers keep their own copy of the level, since they run long after this call has
    // returned.
    pressable(select_->tasto_play, Layer::Screen, [this, livello] { toccoPlay(livello); });
    pressable(select_->tasto_aiuto, Layer::Screen, [this, livello] { toccoAiuto(livello.type); },
              {.keepsLayer = true});

    woosh();
    stato_->stepAside();
    tween(*select_)
        .to({.y = _H / 2 - 10}, 200ms, outQuad)
        .to({.y = _H / 2}, 50ms, inQuad)
        .then([this, livello] {
            queueLevelPanelCards(*this, livello, texts_);
            controlloSpiegazioni();
        });
}

void Mappa::toccoAiuto(data::LimitType type) {
    if (game.db.helpsLeft(type) <= 0) return;
    // The level spends the help when it starts.
    game.loading.aiuto = !game.loading.aiuto;
    select_->showHelp(game.loading.aiuto);
}

void Mappa::toccoPlay(const data::Livello& livello) {
    // Checked before anything is written to `loading`, so a refused level leaves it as it was.
    if (!data::canBuild(game.db, livello)) {
        levelT = Layer::Screen;
        game.alertCannotOpen();
        return;
    }
    game::Loading& loading = game.loading;
    if (select_->slide) {
        loading.tema = select_->slide->chosenTheme();
    } else if (const auto temi = game.db.get_temi(); !temi.empty()) {
        loading.tema = temi.front().num;
    }
    loading.id = livello.id;
    // Keeps the stars held before playing, for `StateView::revealPlayedLevel` to compare with on
    // return.
    loading.last_stars = loading.last_stars2 = data::calcolaStelle(livello);
    esciMappa("brasilia");
}

void Mappa::chiudiLivello() {
    woosh();
    stato_->comeBack();
    // Rises by 10, then drops until its top edge is at the screen's bottom. The layer is given
    // back only after that.
    tween(*select_)
        .to({.y = select_->y() - 10}, 50ms, inQuad)
        .to({.y = _H + select_->height() / 2}, 300ms, outQuad)
        .then([this] {
            select_->remove();
            levelT = Layer::Screen;
        });
}

}  // namespace scenes
