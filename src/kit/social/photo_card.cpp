/*
 * Draws player cards, with the picture kept in a group of its own. Reloading empties and refills
 * that group, so a new picture stays behind the layers added after it. showPlayer() decides
 * whether a reload is needed and aggiornaFoto() fades the result in. The podium card adds its
 * shade, texts and frame on top, and places the texts again at each update.
 */
#include "kit/social/photo_card.hpp"

#include "kit/player_photo.hpp"

namespace kit {
namespace {

constexpr float kPhotoSize = 42;
constexpr Vec2 kPhotoCentre{PodiumCard::kSize.width / 2, 4.5F + kPhotoSize / 2};
// The picture covers 5.5 to 47.5 across and 4.5 to 46.5 down.
constexpr float kPhotoBottom = kPhotoCentre.y + kPhotoSize / 2;
constexpr float kMaskSize = 120;
constexpr float kTextInset = 6;
// Centred 1 and 10 below the picture, the "pt" of this font would run into the place beneath it:
// the place goes down as far as the frame lets it, and the points up until their lines part.
constexpr float kPointsY = kPhotoBottom - 4.75F;
constexpr float kPlaceY = kPhotoBottom + 11.75F;

void addCardLayer(Group& card, std::string_view file) {
    createImage(card, file, PodiumCard::kSize.width, PodiumCard::kSize.height).setTopLeft(0, 0);
}

/// Darkens the foot of the picture, where gold points would be lost on a light shirt.
void addShade(Group& card) {
    constexpr Color kNavy = rgb(18, 32, 80);
    const float left = kPhotoCentre.x - kPhotoSize / 2;
    card.add<Rect>(kPhotoSize, 5, Fill(kNavy.withAlpha(0), kNavy))
        .setTopLeft(left, kPhotoBottom - 11);
    // Begins where the gradient ends, at 40.5, and reaches 47.5, 1 below the picture's edge.
    card.add<Rect>(kPhotoSize, 7, kNavy).setTopLeft(left, kPhotoBottom - 6);
}

std::string positionLabel(int position) {
    return "#" + std::to_string(position);
}

}  // namespace

PhotoCard::PhotoCard(Group& parent, const game::Game& game, Size size, const data::User& user)
    : FixedGroup(parent, size.width, size.height),
      game_(game),
      id_(user.id),
      last_foto(user.foto) {}

// Has to run before showPlayer() or aggiornaFoto(), which refill the group made here.
Node& PhotoCard::addPhoto(const PhotoPlace& place) {
    place_ = place;
    photo_ = &add<Group>();
    loadPhoto();
    return *photo_;
}

void PhotoCard::showPlayer(const data::User& user, Easing easing) {
    // The exchange comes first so that id_ is up to date in either case, as loadPhoto() looks the
    // picture up by it. The same player with a changed `foto` is reloaded too.
    if (std::exchange(id_, user.id) != user.id || user.foto != last_foto) {
        aggiornaFoto(user.foto, easing);
    }
}

void PhotoCard::aggiornaFoto(const std::optional<std::string>& foto, Easing easing) {
    last_foto = foto;
    tween(hidden(loadPhoto())).to({.alpha = 1}, 300ms, easing);
}

Image& PhotoCard::loadPhoto() {
    photo_->clear();
    const std::string& name = last_foto ? id_ : place_.standIn;
    Image& photo =
        playerPhoto(*photo_, game_, name.empty() ? std::nullopt : std::optional(name), place_.size);
    photo.setPosition(place_.centre);
    if (place_.masked) maskPhoto(photo);
    return photo;
}

PodiumCard::PodiumCard(Group& parent, const game::Game& game, const data::User& user, int position)
    : PhotoCard(parent, game, kSize, user) {
    addCardLayer(*this, "back_face.png");
    addPhoto({kPhotoCentre, kPhotoSize, false});
    addShade(*this);
    punti_ = &creaText(*this, pointsLabel(user.punti), 16, app_color);
    pos_ = &creaText(*this, positionLabel(position), 18);
    // Added last, so the frame covers the edges of the picture and its shade.
    addCardLayer(*this, "cornice_face.png");
    layOut(position);
}

void PodiumCard::aggiorna(const data::User& user, int position) {
    punti_->aggiornaText(pointsLabel(user.punti));
    pos_->aggiornaText(positionLabel(position));
    layOut(position);
    showPlayer(user);
}

void PodiumCard::layOut(int position) {
    constexpr float kTextWidth = kPhotoSize - 2;
    // Points that were once scaled down stay so.
    if (punti_->width() > kTextWidth) shrinkToWidth(*punti_, kTextWidth);
    // Aligned after shrinking, because the left edge depends on the final width. The same goes for
    // the right edge of the place, at 53 - 6 = 47.
    at(*punti_, 0, kPointsY).setLeft(kTextInset);
    // Only a place of many digits needs it.
    shrinkToWidth(*pos_, kTextWidth);
    at(*pos_, 0, kPlaceY).setRight(kSize.width - kTextInset);
    pos_->setAlpha(position < 1 ? 0 : 1);
}

PodiumCard& creaProfiliPodio(Group& parent, const game::Game& game, const data::User& user,
                             int position) {
    return parent.add<PodiumCard>(game, user, position);
}

Gruppo& creaProfiliPodioVuoto(Group& parent) {
    Gruppo& card = creaGruppo(parent);
    addCardLayer(card, "back_face.png");
    createImage(card, "profile.png", kPhotoSize, kPhotoSize).setPosition(kPhotoCentre);
    addCardLayer(card, "cornice_face.png");
    return card;
}

void maskPhoto(Image& photo) {
    // The scale follows from the width alone, hence the square picture: 42 wide gives 42 / 120 =
    // 0.35.
    photo.setMask("foto_face_mask.png", photo.width() / kMaskSize);
}

std::string pointsLabel(int points) {
    return std::to_string(points) + " pt";
}

}  // namespace kit
