/*
 * Opens and closes a state, shows its levels, and handles paying for it. Both ways of opening go
 * through `openState` and differ in what follows the arrival. After an unlock the stored record
 * decides what is shown, and a change of balance reaches whichever displays are open.
 */
#include "kit/map/achievements.hpp"
#include "kit/map/unlock_popup.hpp"
#include "scenes/map/map_cards.hpp"
#include "scenes/map/mappa.hpp"

namespace scenes {

using namespace kit;

void Mappa::apriStato(int stateId) {
    openState(stateId, [this] {
        controlloObbiettiviGame(game);
        // Queues the level ball's card ahead of the state's own cards, and does so only for an
        // unlocked state.
        if (stato_->state.sbloccato) mostraLivelli();
        queueStateCards(*this, *stato_, texts_);
        controlloSpiegazioni();
    });
}

void Mappa::riapriStato() {
    if (stato_ || !game.loading.t) return;
    openState(*game.loading.t, [this] {
        if (stato_->state.sbloccato) mostraLivelli();
        // Must follow `mostraLivelli`, as it searches the balls added there.
        stato_->revealPlayedLevel();
        controlloSpiegazioni();
    });
}

void Mappa::openState(int stateId, std::function<void()> onArrived) {
    const auto state = game.db.get_stato_percorso(stateId);
    // Holds back touches during the zoom; an unknown id gives the layer straight back.
    levelT = state ? Layer::Busy : Layer::Screen;
    if (!state) return;
    game.loading.t = stateId;
    gestures_.setEnabled(false);

    stato_ = add<StateView>(*this, gr_, *state, texts_);
    StateInfo& info = stato_->stato_info;
    pressable(info.piu_soldi, Layer::Screen, [this] { openMarket(); });
    if (info.tasto_sbloc) pressable(*info.tasto_sbloc, Layer::Screen, [this] { offerUnlock(); });
    stato_->zoomIn(std::move(onArrived));
}

void Mappa::mostraLivelli() {
    // Comes first because the card needs the first ball's place.
    stato_->flyInLevels([this](const data::Livello& livello) { apriLivello(livello); });
    queueLevelBallCard(*this, *stato_);
    controlloSpiegazioni();
}

void Mappa::chiudiStato() {
    stato_->zoomOut([this] {
        // Forgotten only once the view has gone, so leaving for a level keeps the state for the
        // way back.
        game.loading.t.reset();
        gr_.restore(game.db.balance());
        gestures_.setEnabled(true);
        levelT = Layer::Screen;
    });
}

void Mappa::offerUnlock() {
    openPopup([this]() -> PopUp& {
        return creaUnblockStatoPopup(*this, game.db.balance(), stato_->state.prezzo, texts_,
                                     [this] { unlock(); });
    });
}

void Mappa::unlock() {
    if (game.db.unlockState(stato_->state.id) == data::WriteResult::Failed) game.alertNotSaved();
    aggiornaSoldi();
    // Read again after a failed write too. If the record is still locked, nothing but the balance
    // changes.
    const auto stored = game.db.get_stato_percorso(stato_->state.id);
    if (!stored || !stored->sbloccato) return;
    // Replaced before `aggiornaMappa`, which draws the marker from it.
    stato_->state = *stored;
    aggiornaMappa();
    mostraLivelli();
}

void Mappa::openMarket() {
    openPopup([this]() -> PopUp& {
        market_ = creaMarketSoldiPopup(*this, rewards_, texts_);
        return *market_;
    });
}

// Also called by `rewards_`, so either display may be absent.
void Mappa::aggiornaSoldi() {
    if (stato_) stato_->stato_info.showBalance(game.db.balance());
    if (market_) market_->refresh();
}

void Mappa::aggiornaMappa() {
    gr_.updateMarker(stato_->state);
    stato_->stato_info.showUnlocked(stato_->livelli, texts_);
    controlloObbiettiviGame(game);
}

}  // namespace scenes
