/*
 * Shows the player's photo, name and place in the ranking, with the players just before and after.
 * `aggiorna` sorts the stored users afresh on each call and creates, updates or removes the boxes
 * to match, so it can be called again whenever the scores change. `showPhoto` swaps in the
 * downloaded picture on its own.
 */
#include "scenes/earlier/social/profile_card.hpp"

#include "kit/panel.hpp"
#include "kit/player_photo.hpp"
#include "kit/social/players.hpp"
#include "online/exchange_sort.hpp"

namespace scenes {

using namespace kit;

namespace {

constexpr float kPhoto = 80;
constexpr float kMargin = 10;
constexpr float kBoxHeight = 80;

}  // namespace

// The list is taken by value, so sorting it leaves the caller's order alone.
std::vector<data::User> rankedUsers(std::vector<data::User> users) {
    online::exchangeSort(
        users, [](const data::User& a, const data::User& b) { return a.punti > b.punti; });
    return users;
}

ProfileCard::ProfileCard(Group& parent, Scene& scene, const data::Me& me)
    : FixedGroup(parent, scene._W - 140, scene._H - 50),
      tasto_classifica([&]() -> Image& {
          creaRect(*this, width(), height());
          Gruppo& menu = creaGruppo(*this);
          creaBackColor(menu, _W - 260, _H - 150);
          Image& button = createImage(menu, "tasto_resume.png", 50, 50);
          button.setTopLeft(_W - 260 - kMargin - 50, kMargin);
          menu.setTopLeft(width() - kMargin - menu.width(), height() - kMargin - menu.height());
          return button;
      }()),
      scene_(scene),
      id_(me.id),
      photo_(&addPhoto(me.foto.has_value())),
      nome_(creaText(*this, displayName(me.name), 18)) {
    // Shrunk first: it shrinks about its centre.
    shrinkToWidth(nome_, width() - kPhoto - 2 * kMargin);
    nome_.setTopLeft(kPhoto + kMargin, 0);
    aggiorna();
}

Node& ProfileCard::addPhoto(bool downloaded) {
    Image& photo =
        playerPhoto(*this, scene_.game,
                    downloaded ? std::optional<std::string>("profile") : std::nullopt, kPhoto);
    photo.setMask("foto_face_mask.png", 2.0F / 3);
    photo.setTopLeft(0, 0);
    return photo;
}

void ProfileCard::showPhoto() {
    photo_->remove();
    // The old node is gone, so the pointer must move to the new one, which fades in from nothing.
    photo_ = &addPhoto(true);
    photo_->setAlpha(0);
    tween(*photo_).to({.alpha = 1}, 100ms);
}

void ProfileCard::aggiorna() {
    const auto ranking = rankedUsers(scene_.game.db.get_users());
    const data::User* own = findPlayer(ranking, id_);
    // A player missing from the ranking has no neighbours, so both boxes go.
    if (!own) {
        neighbour(prima, nullptr, 0, 0);
        neighbour(dopo, nullptr, 0, 0);
        return;
    }
    // `own` points into `ranking`, so the difference is a place counted from zero. With r = 2 the
    // player is shown third, the one before as r = 2 and the one after as r + 2 = 4.
    const auto r = static_cast<int>(own - ranking.data());
    if (miei_dati) {
        miei_dati->aggiorna(r + 1, own->punti);
    } else {
        miei_dati = &creaMieiDati(*this, r + 1, own->punti);
        // Placed under the name, which therefore has to be set first.
        miei_dati->setTopLeft(width() - kMargin - miei_dati->width(), nome_.box().bottom + kMargin);
    }
    const float boxHeight = kBoxHeight * boxScale();
    // The first box ends 5 above the top of the second, whatever their scale.
    neighbour(prima, r > 0 ? own - 1 : nullptr, r, height() - 15 - boxHeight);
    neighbour(dopo, r + 1 < std::ssize(ranking) ? own + 1 : nullptr, r + 2, height() - kMargin);
}

float ProfileCard::boxScale() const {
    // On a short screen the two boxes would climb over the picture.
    return std::min(1.0F, (height() - kPhoto - 20) / (2 * kBoxHeight));
}

// `box` is a reference to the member pointer, so removal can clear it and creation can fill it. A
// box that exists only gets new data and keeps its place, so `bottom` counts only when one is
// made.
void ProfileCard::neighbour(NeighbourBox*& box, const data::User* user, int position,
                            float bottom) {
    if (!user) {
        if (box) box->remove();
        box = nullptr;
        return;
    }
    if (box) return box->aggiorna(*user, position);
    box = &creaPrimaEDopo(*this, scene_.game, *user, position);
    box->setScale(boxScale());
    box->setLeft(0);
    box->setBottom(bottom);
}

}  // namespace scenes
