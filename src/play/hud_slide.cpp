/*
 * Slides a changing set of HUD pieces and the pause button away and back. Each piece is stored
 * with its home, and one flag says whether the set is out, so a piece added, replaced or moved
 * meanwhile lands where the flag puts it.
 */
#include "play/hud_slide.hpp"

#include <algorithm>

#include "engine/runtime.hpp"
#include "engine/tween.hpp"

namespace play {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;

constexpr Vec2 kPauseAway{100, -100};
constexpr engine::Millis kSlide = 300ms;

}  // namespace

// The button must already stand at its home, which is read here.
HudSlide::HudSlide(float screenWidth, engine::Node& pausa)
    : screenWidth_(screenWidth), pausa_(pausa), pausaHome_(pausa.position()) {}

// The position the piece has on this call is taken as its home.
void HudSlide::add(engine::Node& piece) {
    pieces_.push_back({&piece, piece.position()});
    piece.setPosition(placeOf(pieces_.back()));
}

// A null `old` matches no piece, so the call then only adds.
void HudSlide::replace(engine::Node* old, engine::Node& made) {
    const auto piece = std::ranges::find(pieces_, old, &Piece::node);
    if (piece != pieces_.end()) pieces_.erase(piece);
    if (old) old->remove();
    add(made);
}

void HudSlide::rehome(engine::Node& piece, Vec2 home) {
    const auto found = std::ranges::find(pieces_, &piece, &Piece::node);
    if (found == pieces_.end()) return;
    found->home = home;
    // A slide under way would end at the old place; this one ends where the slide would.
    piece.runtime().tweens().cancel(piece);
    piece.setPosition(placeOf(*found));
}

Vec2 HudSlide::placeOf(const Piece& piece) const {
    // On a screen 480 wide, a home at x 18 gives -222.
    return out_ ? piece.home - Vec2{screenWidth_ / 2, 0} : piece.home;
}

void HudSlide::liberaSchermo() {
    out_ = true;
    for (const Piece& piece : pieces_) {
        const Vec2 place = placeOf(piece);
        engine::tween(*piece.node).to({.x = place.x, .y = place.y}, kSlide);
    }
    const Vec2 away = pausaHome_ + kPauseAway;
    engine::tween(pausa_).to({.x = away.x, .y = away.y}, kSlide);
}

void HudSlide::occupaSchermo() {
    out_ = false;
    for (const Piece& piece : pieces_) {
        engine::tween(*piece.node).to({.x = piece.home.x, .y = piece.home.y}, kSlide);
    }
    engine::tween(pausa_).to({.x = pausaHome_.x, .y = pausaHome_.y}, kSlide);
}

// Jumps there without a tween, so that the first `occupaSchermo` has somewhere to slide in from.
void HudSlide::startOut() {
    out_ = true;
    for (const Piece& piece : pieces_) piece.node->setPosition(placeOf(piece));
    pausa_.setPosition(pausaHome_ + kPauseAway);
}

}  // namespace play
