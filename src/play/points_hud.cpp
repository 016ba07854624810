#include "play/points_hud.hpp"

#include <algorithm>

namespace play {
namespace {

using namespace kit;

constexpr float kSmallLabel = 0.75F;
constexpr float kSmallNumber = 0.6F;
constexpr float kLabelHeight = 23.1F;
constexpr Vec2 kPauseAway{100, -100};
constexpr Millis kSlide = 300ms;

Image& label(Group& layer, std::string_view file, Size size, Vec2 place, float scale = 1) {
    Image& image = at(createImage(layer, file, size.width, size.height), place.x, place.y);
    image.setScale(scale);
    return image;
}

}  // namespace

PointsHud::PointsHud(Scene& scene, Group& layer, const FixedSounds& sounds, int errorChannel,
                     int record, int bestShot)
    : marks(layer, scene._H, sounds, errorChannel),
      pausa(at(createImage(layer, "tasto_pausa.png", 40, 40), scene._W - 22, 22)),
      scene_(scene),
      layer_(layer),
      goals_text_(label(layer, "goals_text.png", {110, 30}, {60, 20})),
      best_text_(label(layer, "best_text.png", {110, kLabelHeight},
                       {kSmallLabel * 110 / 2 + 5, 20 + 15 + kSmallLabel * kLabelHeight / 2 + 5},
                       kSmallLabel)),
      bshot_text_(label(layer, "best_shot.png", {6.25F * kLabelHeight, kLabelHeight},
                        {kSmallLabel * 6.25F * kLabelHeight / 2 + 5,
                         best_text_.y() + kLabelHeight / 2 + kSmallLabel * kLabelHeight / 2 + 5},
                        kSmallLabel)),
      pausaHome_(pausa.position()) {
    for (Node* piece : marks.pieces()) add(*piece);
    add(goals_text_);
    goals_ = number(0, 1, goals_text_, 10);
    add(*goals_);
    add(best_text_);
    goals_best_ = number(record, kSmallNumber, best_text_, 5);
    add(*goals_best_);
    add(bshot_text_);
    goals_bshot_ = number(bestShot, kSmallNumber, bshot_text_, 5);
    add(*goals_bshot_);
    pausa.toFront();
}

NumberImage& PointsHud::number(long long value, float scale, const Image& label, float gap) {
    NumberImage& made = createPuntiImage2(layer_, value, 2, false);
    made.setScale(scale);
    const float labelHalf = label.width() * label.xScale() / 2;
    made.setPosition(label.x() + labelHalf + made.width() * scale / 2 + gap, label.y());
    return made;
}

void PointsHud::add(Node& node) {
    pieces_.push_back({&node, node.position()});
}

void PointsHud::replace(engine::Ref<NumberImage>& slot, NumberImage& made) {
    Node* old = slot.get();
    const auto piece = std::ranges::find(pieces_, old, &Piece::node);
    if (piece != pieces_.end()) pieces_.erase(piece);
    if (old) old->remove();
    slot = made;
    add(made);
    made.setPosition(placeOf(pieces_.back()));
    pausa.toFront();
}

Vec2 PointsHud::placeOf(const Piece& piece) const {
    return out_ ? piece.home - Vec2{scene_._W / 2, 0} : piece.home;
}

void PointsHud::setPoints(int points) {
    replace(goals_, number(points, 1, goals_text_, 5));
}

void PointsHud::setBestShot(int points) {
    replace(goals_bshot_, number(points, kSmallNumber, bshot_text_, 5));
}

void PointsHud::liberaSchermo() {
    out_ = true;
    for (const Piece& piece : pieces_) {
        const Vec2 place = placeOf(piece);
        tween(*piece.node).to({.x = place.x, .y = place.y}, kSlide);
    }
    const Vec2 away = pausaHome_ + kPauseAway;
    tween(pausa).to({.x = away.x, .y = away.y}, kSlide);
}

void PointsHud::occupaSchermo() {
    out_ = false;
    for (const Piece& piece : pieces_)
        tween(*piece.node).to({.x = piece.home.x, .y = piece.home.y}, kSlide);
    tween(pausa).to({.x = pausaHome_.x, .y = pausaHome_.y}, kSlide);
}

}  // namespace play
