/*
 * Sets up to four player cards on a podium picture: one for each of the three steps and a fourth
 * for the player himself when he ranks below them. Each place remembers the user and rank its card
 * shows or is moving towards, so a new ranking moves the cards on the steps only where something
 * differs. A changed card rises out of sight, takes its new contents while invisible, then drops
 * back to its place.
 */
#include "kit/social/podium.hpp"

#include "kit/social/profile_popup.hpp"

namespace kit {
namespace {

constexpr Size kImage = Podium::kPicture;
constexpr int kSteps = 3;
// How far above its resting place a card starts its drop.
constexpr float kDrop = 200;

/// Where each card stands, from the picture's centre.
constexpr std::array<Vec2, 4> kFeet{{
    {0, -47},
    {(0.167F - 0.5F) * kImage.width, -21},
    {0.348F * kImage.width, 7},
    {0.52F * kImage.width + PodiumCard::kSize.width / 2, 49.4F},
}};

}  // namespace

Podium::Podium(Group& parent, Scene& scene) : Group(parent) {
    Image& cont = createImage(*this, "podio.png", kImage.width, kImage.height);
    cont.setTopLeft(0, -kImage.height);
    for (std::size_t i = 0; i < places_.size(); ++i) {
        const Vec2 foot = cont.position() + kFeet[i];
        PodiumCard& card = hidden(creaProfiliPodio(*this, scene.game, {}, 0));
        places_[i].card = &card;
        // The foot is the card's bottom edge, so its centre rests half a card higher. The first
        // foot is at -50 - 47 = -97, which is 97 units above the podium's origin.
        places_[i].yDest = foot.y - card.height() / 2;
        card.setPosition(foot.x, places_[i].yDest - kDrop);
        // The id is read at the tap, so one handler serves whichever player the card shows by
        // then.
        scene.pressable(card, Layer::Screen, [&scene, &card] { openProfile(scene, card.id()); });
    }
}

void Podium::show(std::span<const data::User> ranking, const std::string& me) {
    for (int i = 0; i < kSteps && i < std::ssize(ranking); ++i) {
        if (!places_[i].shows(ranking[i], i + 1)) places_[i].redraw(ranking[i], i + 1);
    }
    showOwnCard(ranking, me);
}

void Podium::showOwnCard(std::span<const data::User> ranking, const std::string& me) {
    Place& place = places_.back();
    const data::User* own = findPlayer(ranking, me);
    // The subtraction gives an index because the pointer found lies inside the ranking; 0 stands
    // for a player who is not in it.
    const int position = own ? static_cast<int>(own - ranking.data()) + 1 : 0;
    const bool unchanged = own && place.shows(*own, position);
    // A card already on its way to the same contents is left to finish.
    if (unchanged && place.motion.active()) return;

    place.motion.cancel();
    place.card->setAlpha(0);
    if (position <= kSteps) {
        // This also covers position 0. No ranked player has rank 0, so the card is redrawn in full
        // once he stands below the steps again.
        place.position = 0;
    } else if (unchanged) {
        place.motion = tween(*place.card).to({.y = place.yDest, .alpha = 1}, 200ms, inExpo);
    } else {
        place.redraw(*own, position);
    }
}

float Podium::restingHeight() const {
    float top = 0;
    // Heights above the origin are negative, so the smallest y is the highest top. Hidden cards
    // count too.
    for (const Place& place : places_) top = std::min(top, place.yDest - place.card->height() / 2);
    return -top;
}

bool Podium::Place::shows(const data::User& other, int otherPosition) const {
    return position == otherPosition && user.id == other.id && user.foto == other.foto &&
           user.punti == other.punti;
}

void Podium::Place::redraw(const data::User& newUser, int newPosition) {
    // Stored before the motion starts, so that `shows` compares a later ranking with the contents
    // to come.
    user = newUser;
    position = newPosition;
    motion.cancel();
    motion = tween(*card)
                 .to({.y = yDest - kDrop, .alpha = 0}, 200ms, outQuad)
                 .then([this] { card->aggiorna(user, position); })
                 .to({.y = yDest, .alpha = 1}, 200ms, inExpo);
}

Podium& creaPodio(Scene& scene) {
    return scene.add<Podium>(scene);
}

}  // namespace kit
