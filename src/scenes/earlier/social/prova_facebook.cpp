/*
 * Swaps two panels in one window: a card that rises from below and a list that comes in from the
 * right. The entrance slide must end before the log-in starts, and the log-in's callbacks then
 * build the card or refresh what is open. `slide` tells whether the list is open, and so what the
 * back button does; `slideRequire` remembers a list asked for while no friends were stored;
 * `rqTimer` holds the next request for friends.
 */
#include "scenes/earlier/social/prova_facebook.hpp"

#include <fmt/core.h>

#include "engine/runtime.hpp"
#include "kit/panel.hpp"

namespace scenes {

using namespace kit;

namespace {

/// Without a sound, and swelling by a fifth.
PressOptions plainPress(Node& button) {
    return {.clicks = false, .show = swellWhenPressed(button, 1.2F)};
}

// The inner group is shifted back by the window's own position, so its children are placed in
// screen coordinates: with the window at x 160 the group sits at -160, and a child at 160 lands in
// the window's middle.
Group& viewport(Scene& scene) {
    auto& window = scene.add<Container>(scene._W - 140, scene._H - 50);
    window.setPosition(scene._W / 2, scene._H / 2 + 10);
    Group& inside = at(window.add<Group>(), -window.x(), -window.y());
    creaImmagineTrasparente(inside);
    return inside;
}

}  // namespace

ProvaFacebook::ProvaFacebook(Group& view, game::Game& game)
    : Scene(view, game),
      ranking_(std::make_shared<online::FriendsRanking>(game.runtime, game.db,
                                                        game.settings.socialAppId)),
      background2(add<Curtain>(*this)),
      back_(add<BackButton>(BackButton::Entry::InPlace)),
      cont(creaBackColor2(*this, _W - 120, _H - 20)),
      strGroup(viewport(*this)) {
    // Created after the members' nodes, so it has to be sent behind them.
    const int background = game.db.ambienceInUse().background;
    game::fullScreenImage(*this, fmt::format("ambience/background_menu_{}.jpg", background))
        .toBack();
    game.playThemeSong();

    pressable(
        back_, Layer::Screen, [this] { slide ? closeList() : leave(); }, plainPress(back_));
    slideIn();
}

void ProvaFacebook::slideIn() {
    background2.raise(-_H / 2);
    // With _H at 320 the panel starts at 480, below the screen, overshoots to 150 and settles at
    // 160.
    cont.setPosition(_W / 2, _H + _H / 2);
    tween(cont).to({.y = _H / 2 - 10}, 300ms, outQuad).to({.y = _H / 2}, 50ms, inExpo).then([this] {
        ranking_->logIn({
            .loggedIn = guard([this] { buildCard(); }),
            .profileKnown = guard([this] { buildCard(); }),
            .profilePhoto = guard([this] {
                if (menu_) menu_->showPhoto();
            }),
            .friendsUpdated = guard([this] { friendsUpdated(); }),
            .friendPhoto = guard([this](const std::string& id, const std::string& foto) {
                if (slide) slide->aggiornaFoto(id, foto);
            }),
        });
    });
}

// Reached from both the log-in and the arrival of the profile. With no stored player it only asks
// for the profile, whose arrival calls it again; the first test keeps a second call from adding
// another card.
void ProvaFacebook::buildCard() {
    if (menu_) return;
    const auto me = game.db.get_me();
    if (!me) return ranking_->requestProfile();

    menu_ = &strGroup.add<ProfileCard>(*this, *me);
    menu_->setPosition(_W / 2, _H + _H / 2);
    tween(*menu_).to({.y = _H / 2 - 10}, 300ms, outQuad).to({.y = _H / 2 + 10}, 50ms, inExpo);
    pressable(
        menu_->tasto_classifica, Layer::Screen,
        [this] {
            tween(*menu_).to({.y = _H / 2 - 10}, 50ms).to({.y = _H + _H / 2}, 200ms);
            openList();
            levelT = Layer::Screen;
        },
        plainPress(menu_->tasto_classifica));
}

void ProvaFacebook::friendsUpdated() {
    if (slide) {
        slide->aggiorna(game.db.get_users());
        // Armed by the answer rather than on a fixed beat, so the 30 seconds count from the last
        // update.
        rqTimer = after(kRefresh, [this] { ranking_->requestFriends(); });
    }
    if (slideRequire) {
        // An empty answer drops the wish for the list. Calling openList() here would send the
        // request again, and go on doing so after every empty answer.
        if (game.db.get_users().empty()) {
            slideRequire = false;
        } else {
            openList();
        }
    }
    if (menu_) menu_->aggiorna();
}

void ProvaFacebook::openList() {
    const auto users = game.db.get_users();
    if (users.empty()) {
        runtime().native().setActivityIndicator(true);
        slideRequire = true;
        return ranking_->requestFriends();
    }
    slideRequire = false;
    slide = &strGroup.add<RankingList>(*this, rankedUsers(users), menu_ ? menu_->id() : "");
    slide->setX(_W + _W / 2);
    slide->setTop(35);
    tween(*slide).to({.x = _W / 2 - 20}, 300ms, outQuad).to({.x = _W / 2}, 50ms, inExpo);
    // The stored friends are shown at once and refreshed shortly after.
    rqTimer = after(kFirstRequest, [this] { ranking_->requestFriends(); });
}

void ProvaFacebook::closeList() {
    rqTimer.cancel();
    if (menu_) {
        tween(*menu_)
            .wait(150ms)
            .to({.y = _H / 2 - 10}, 300ms, outQuad)
            .to({.y = _H / 2 + 10}, 50ms, inExpo);
    }
    // `slide` is emptied before the list moves out, because the list is removed at the end of the
    // tween. Updates and pictures that arrive meanwhile pass it by, and the back button now leaves
    // the scene.
    RankingList& list = *std::exchange(slide, nullptr);
    list.stop();
    tween(list)
        .to({.x = _W / 2 - 20}, 50ms, outQuad)
        .to({.x = _W + _W / 2}, 300ms, inExpo)
        .thenRemove();
    levelT = Layer::Screen;
}

void ProvaFacebook::leave() {
    background2.leave({.scene = "menu", .slide = 200ms, .y = _H / 2, .lastly = [this] {
                           game.loading.l2.setAlpha(1);
                           strGroup.clear();
                       }});
}

}  // namespace scenes
