#pragma once

#include <memory>

#include "kit/back_button.hpp"
#include "kit/curtain.hpp"
#include "online/friends_ranking.hpp"
#include "scenes/earlier/social/profile_card.hpp"
#include "scenes/earlier/social/ranking_list.hpp"

namespace scenes {

/// The first friends ranking: it logs in by itself and shows the player's card, and on demand the
/// list of every stored friend, refreshed from the first game server while it is open.
class ProvaFacebook : public kit::Scene {
public:
    ProvaFacebook(engine::Group& view, game::Game& game);

    static constexpr engine::Millis kFirstRequest{200};
    static constexpr engine::Millis kRefresh{30'000};

private:
    void slideIn();
    void buildCard();
    void friendsUpdated();
    void openList();
    void closeList();
    void leave();

    std::shared_ptr<online::FriendsRanking> ranking_;
    kit::Curtain& background2;
    kit::BackButton& back_;
    engine::Node& cont;
    /// In screen coordinates, seen through the card's window.
    engine::Group& strGroup;
    ProfileCard* menu_ = nullptr;
    RankingList* slide = nullptr;
    bool slideRequire = false;
    engine::Timer rqTimer;
};

}  // namespace scenes
