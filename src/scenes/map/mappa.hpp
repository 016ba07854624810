#pragma once

#include "kit/curtain.hpp"
#include "kit/free_rewards.hpp"
#include "kit/map/level_panel.hpp"
#include "kit/map/market_popup.hpp"
#include "scenes/map/map_gestures.hpp"
#include "scenes/map/state_view.hpp"
#include "scenes/map/world_map.hpp"

namespace scenes {

/// The career, three views deep: the world, one state, and one level's panel.
class Mappa : public kit::Scene {
public:
    Mappa(Group& view, game::Game& game);

private:
    // The world (mappa.cpp)
    void enter();
    void onEntered();
    void makeMarker(Node& ball, int stateId);
    void goBack();
    void esciMappa(const std::string& nextScene);

    // A state (mappa_state.cpp)
    void apriStato(int stateId);
    void riapriStato();
    void openState(int stateId, std::function<void()> onArrived);
    void mostraLivelli();
    void chiudiStato();

    // Golden balls (mappa_state.cpp)
    void offerUnlock();
    void unlock();
    void openMarket();
    void aggiornaSoldi();
    void aggiornaMappa();

    // A level's panel (mappa_level.cpp)
    void apriLivello(const data::Livello& livello);
    void toccoAiuto(data::LimitType type);
    void toccoPlay(const data::Livello& livello);
    void chiudiLivello();

    const data::TestiVari texts_;
    kit::Curtain& background2_;
    engine::Image& background3_;
    engine::Image& blue_;
    WorldMap& gr_;
    engine::Image& back_;
    MapGestures gestures_;
    kit::FreeRewards rewards_;

    engine::Ref<StateView> stato_;
    engine::Ref<kit::LevelPanel> select_;
    engine::Ref<kit::MarketPopup> market_;
};

}  // namespace scenes
