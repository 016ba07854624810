#include "kit/social/tournament_hub.hpp"

#include <algorithm>

#include "engine/runtime.hpp"
#include "online/standings.hpp"

namespace kit {
namespace {

constexpr float kMargin = 10;
/// The countdown's centre at rest, its top 10 units above the screen.
constexpr float kCountdownY = 20;
/// Between the countdown and the podium's highest card.
constexpr float kCountdownGap = 4;
constexpr auto kFirstRefresh = 200ms;
/// Between a sync that leaves nobody stored and the next one.
constexpr auto kRetryPause = 10s;

}  // namespace

TournamentHub::TournamentHub(Group& view, game::Game& game, Millis refresh, PodiumRest podium)
    : Scene(view, game),
      refresh_(refresh),
      podiumRest_(podium),
      curtain_(add<Curtain>(*this)),
      back_(add<BackButton>(BackButton::Entry::InPlace)),
      cont_(creaPodio(*this)),
      classifica_(add<RankingStrip>(*this)),
      tempo_(creaCountDown(*this, _W - 310, 60)) {
    game::fullScreenImage(*this, "background.png").toBack();
    game.playThemeSong();
    game.online.updateAppBadge();
}

void TournamentHub::openHub(Node& menu, const std::function<void(const Box& menu)>& queueCard) {
    menu_ = &menu;
    layOut();
    queueCard(menu.box());
    slideIn();

    const auto goBack = [this] { cambiaScena("level_select"); };
    pressable(back_, Layer::Screen, goBack, {.clicks = false});
    onBackKey(goBack);

    game::Loading& loading = game.loading;
    every(1000ms, [this, &loading] { tempo_.aggiornaTempo(loading.tempoRim); });
    game.online.startUploadLoop();
    game.online.fetchTime(loading, [&loading](std::int64_t now) { loading.tempoRim = now; });
}

void TournamentHub::layOut() {
    menu_->setTopLeft(_W - menu_->width() - kMargin, kMargin);
    // Where the screen is short, as on a wide iPad, the top step would reach the countdown. The
    // foot rests at base + lift * scale, and the highest card restingHeight * scale above it.
    const float below = kCountdownY + tempo_.height() / 2 + kCountdownGap;
    const bool byCentre = podiumRest_.by == PodiumRest::By::Centre;
    const float base = _H - podiumRest_.height;
    const float lift = byCentre ? Podium::kPicture.height / 2 : 0;
    const float scale = std::min({1.0F, (menu_->box().left - kMargin - 2) / cont_.width(),
                                  (base - below) / (cont_.restingHeight() - lift)});
    cont_.setScale(scale);
    cont_.setPosition(kMargin, -_H / 2);
    classifica_.setPosition(_W / 2, _H + RankingStrip::kHeight / 2);
    at(tempo_, 0, -40).setLeft(back_.box().right + 5);
}

void TournamentHub::slideIn() {
    curtain_.raise(-_H / 2);
    tween(cont_)
        .to({.y = podiumFoot() + podiumRest_.overshoot}, 300ms, outQuad)
        .to({.y = podiumFoot()}, 50ms, inExpo)
        .then([this] { creaClassifica(); });

    const float menuX = menu_->x();
    menu_->setLeft(_W);
    tween(*menu_).to({.x = menuX - 10}, 300ms, inExpo).to({.x = menuX}, 50ms, outQuad);
    tween(classifica_).to({.y = _H - 60}, 300ms, inExpo).to({.y = _H - 50}, 50ms, outQuad);
    tween(tempo_).to({.y = kCountdownY + 10}, 300ms, inExpo).to({.y = kCountdownY}, 50ms, outQuad);
}

Box TournamentHub::countdownAtRest() const {
    return Box::around({tempo_.box().centre().x, kCountdownY},
                       {tempo_.scaledWidth(), tempo_.scaledHeight()});
}

float TournamentHub::stripTop() const {
    return _H - kMargin - RankingStrip::kHeight;
}

float TournamentHub::podiumFoot() const {
    const float foot = _H - podiumRest_.height;
    if (podiumRest_.by == PodiumRest::By::Foot) return foot;
    return foot + Podium::kPicture.height / 2 * cont_.yScale();
}

void TournamentHub::cambiaScena(const std::string& target) {
    // The player may leave while the hub is still coming in.
    for (const Node* part : std::array<Node*, 4>{&cont_, menu_, &classifica_, &tempo_}) {
        runtime().tweens().cancel(*part);
    }
    back_.leave();
    tween(cont_)
        .to({.x = cont_.x() + 10}, 50ms, outQuad)
        .to({.x = -cont_.scaledWidth() - 50}, 300ms, inExpo);
    const float menuWidth = menu_->width();
    tween(*menu_)
        .to({.x = _W - menuWidth / 2 - 20}, 50ms, inExpo)
        .to({.x = _W + menuWidth / 2 + 10}, 300ms, outQuad);
    tween(classifica_).to({.y = _H - 60}, 50ms, inExpo).to({.y = _H + 40}, 300ms, outQuad);
    tween(tempo_).to({.y = 30}, 50ms, inExpo).to({.y = -50}, 300ms, outQuad);
    curtain_.leave({.scene = target, .lastly = [this] { game.loading.l2.setAlpha(1); }});
}

void TournamentHub::creaClassifica() {
    if (!game.db.get_users().empty()) return showRanking(kFirstRefresh);
    // Entered by name without a login, nobody would answer, and the spinner would stay.
    if (!game.online.facebook.my_login) return;
    // A sync that stored nobody is not followed by another at once.
    const Millis pause = std::exchange(askedAlready_, true) ? Millis(kRetryPause) : 0ms;
    after(pause, [this] {
        runtime().native().setActivityIndicator(true);
        game.online.syncFriends(*this, [this] { creaClassifica(); });
    });
}

void TournamentHub::showRanking(Millis untilNextSync) {
    last_data = online::rankPlayers(weekPlayers(game), std::move(last_data));
    cont_.show(last_data, ownId(game));
    classifica_.show(last_data);
    after(untilNextSync,
          [this] { game.online.syncFriends(*this, [this] { aggiornaClassifica(); }); });
}

}  // namespace kit
