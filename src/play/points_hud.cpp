/*
 * Lays out the points, the record and the best shot beside their labels, and hands each piece to
 * the slide that moves the HUD away and back. A changed number is not edited but built again in
 * its place in play, then swapped into the slide and the reference kept here. The record stays as
 * it was built.
 */
#include "play/points_hud.hpp"

#include <algorithm>

namespace play {
namespace {

using namespace kit;

constexpr float kSmallLabel = 0.75F;
constexpr float kSmallNumber = 0.6F;
constexpr float kLabelHeight = 23.1F;

Image& label(Group& layer, std::string_view file, Size size, Vec2 place, float scale = 1) {
    Image& image = at(createImage(layer, file, size.width, size.height), place.x, place.y);
    image.setScale(scale);
    return image;
}

}  // namespace

// The order of the members matters: the slide needs `pausa`, best_text_ places the label under it,
// and number() reads layer_ and a finished label.
PointsHud::PointsHud(Scene& scene, Group& layer, const FixedSounds& sounds, int errorChannel,
                     std::int64_t record, std::int64_t bestShot)
    : marks(layer, scene._H, sounds, errorChannel),
      pausa(at(createImage(layer, "tasto_pausa.png", 40, 40), scene._W - 22, 22)),
      layer_(layer),
      slide_(scene._W, pausa),
      goals_text_(label(layer, "goals_text.png", {110, 30}, {60, 20})),
      best_text_(label(layer, "best_text.png", {110, kLabelHeight},
                       {kSmallLabel * 110 / 2 + 5, 20 + 15 + kSmallLabel * kLabelHeight / 2 + 5},
                       kSmallLabel)),
      bshot_text_(label(layer, "best_shot.png", {6.25F * kLabelHeight, kLabelHeight},
                        {kSmallLabel * 6.25F * kLabelHeight / 2 + 5,
                         best_text_.y() + kLabelHeight / 2 + kSmallLabel * kLabelHeight / 2 + 5},
                        kSmallLabel)),
      goals_(number(0, 1, goals_text_, 10)),
      goals_best_(number(record, kSmallNumber, best_text_, 5)),
      goals_bshot_(number(bestShot, kSmallNumber, bshot_text_, 5)) {
    // Pieces are added while they stand in their places in play, before anything has slid.
    for (Node* piece : marks.pieces()) slide_.add(*piece);
    // The casts give the list one element type, without which the loop would not compile.
    for (Node* piece : {static_cast<Node*>(&goals_text_), static_cast<Node*>(goals_.get()),
                        static_cast<Node*>(&best_text_), static_cast<Node*>(goals_best_.get()),
                        static_cast<Node*>(&bshot_text_), static_cast<Node*>(goals_bshot_.get())}) {
        slide_.add(*piece);
    }
    pausa.toFront();
}

NumberImage& PointsHud::number(long long value, float scale, const Image& label, float gap) {
    NumberImage& made = createPuntiImage2(layer_, value, 2, false);
    made.setScale(scale);
    // Widths are unscaled, so both are multiplied by their scale. A label 110 wide at x 60 and a
    // number 40 wide, both at scale 1 with a gap of 5, put the number's centre at 140.
    const float labelHalf = label.width() * label.xScale() / 2;
    made.setPosition(label.x() + labelHalf + made.width() * scale / 2 + gap, label.y());
    return made;
}

void PointsHud::setPoints(int points) {
    NumberImage& made = number(points, 1, goals_text_, 5);
    // The slide must get the old number before goals_ is pointed at the new one.
    slide_.replace(goals_.get(), made);
    goals_ = made;
    // The new number joined the layer after the pause button, which has to be brought to the front
    // again.
    pausa.toFront();
}

void PointsHud::setBestShot(std::int64_t points) {
    NumberImage& made = number(points, kSmallNumber, bshot_text_, 5);
    slide_.replace(goals_bshot_.get(), made);
    goals_bshot_ = made;
    pausa.toFront();
}

void PointsHud::liberaSchermo() {
    slide_.liberaSchermo();
}

void PointsHud::occupaSchermo() {
    slide_.occupaSchermo();
}

}  // namespace play
