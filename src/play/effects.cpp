/*
 * Draws the short-lived pictures around a kick and the points it wins. Trail pieces, flashes,
 * smoke puffs and floating labels are made anew on each call and removed by the tween that ends
 * them. The flame and the multiplier label are instead made once, hidden, and shown again through
 * their alpha.
 */
#include "play/effects.hpp"

#include "engine/runtime.hpp"
#include "play/hud.hpp"

namespace play {
namespace {

constexpr Color kSmoke = rgb(220, 220, 220);

}  // namespace

Effects::Effects(Group& parent)
    : Group(parent),
      sm3_(hidden(createImage(*this, "fuoco.png", 100, 40))),
      perdue_(hidden(creaTextGoal(*this, "x1", 32))) {
    // The picture is placed and turned about a point four fifths of the way across, so that point
    // sits on the ball.
    sm3_.setAnchor(0.8F, 0.5F);
}

void Effects::trail(Vec2 place, Vec2 stride) {
    const float length = speedOf(stride);
    Image& piece = createImage(*this, "line_2.png", 0.8F * length, 0.8F * length);
    piece.setPosition(place);
    piece.setRotation(headingOf(stride));
    piece.setAlpha(0.1F);
    piece.setScale(0.1F);

    const Vec2 end = place + stride * 2.5F;
    // Growing and fading take 400 + 200 ms, the same 600 ms as the drift below, whose end removes
    // the piece. Longer strides swell more: a length of 20 gives a scale of 1.45, one of 2 gives
    // 1.
    tween(piece)
        .to({.scale = 1.5F - 1 / length, .alpha = 0.6}, 400ms, outQuad)
        .to({.xScale = 0.15, .yScale = 0.1, .alpha = 0}, 200ms, inQuad);
    tween(piece).to({.x = end.x, .y = end.y}, 600ms, outQuad).thenRemove();
}

void hitMark(Group& layer, Vec2 place, float angle, HitMarkLook look) {
    Image& mark = at(createImage(layer, "hit_ball.png", look.size, look.size), place.x, place.y);
    mark.setRotation(angle);
    mark.setAlpha(look.alpha);
    mark.setScale(0.3F);
    tween(mark).to({.scale = 1.5, .alpha = 0}, 200ms).thenRemove();
}

void Effects::hitMark(Vec2 place, float angle) {
    // The qualifier is needed, since the member's own name hides the free function here.
    play::hitMark(*this, place, angle);
}

void Effects::burn(const Ball& ball, float heading, float smokeRange) {
    const Vec2 velocity = ball.body.velocity();
    const float spin = effectiveSpin(ball.body.spin());
    const float excess = speedOf(velocity) - kFireSpeed;
    sm3_.setPosition(ball.position());
    sm3_.setRotation(heading);
    sm3_.setAlpha(heatOf(speedOf(velocity)));

    Random& random = runtime().decorRandom();
    const auto whole = [&](int low, int high) {
        return static_cast<float>(random.between(low, high));
    };
    const float growth = 0.8F * (0.6F + 2 * random.fraction());
    // Smoke thickens with the excess speed and stops at opaque: with a range of 400, an excess of
    // 200 gives 0.5 and one of 600 gives 1.
    const float thickest = std::min(1.0F, excess / smokeRange);
    for (int puffs = random.between(3, 6); puffs > 0; --puffs) {
        auto& puff = add<Circle>(whole(1, 8), kSmoke);
        puff.setPosition(ball.position() + Vec2{whole(-6, 6), whole(-6, 6)});
        puff.setAlpha(excess / 1600);
        puff.setScale(0.6F);
        const Vec2 end = puff.position() + Vec2{-velocity.x / 10 + spin / whole(40, 49),
                                                velocity.y / 10 - spin / whole(40, 49)};
        tween(puff).to({.x = end.x, .y = end.y, .scale = growth, .alpha = thickest}, 600ms, inQuad);
        // Ends together with the drift, at 200 + 400 ms, so the puff is not removed midway.
        tween(puff).wait(200ms).to({.alpha = 0}, 400ms, outQuad).thenRemove();
    }
}

void Effects::showMultiplier(int multiplier, Vec2 from) {
    const Box button = pauseButtonPlace(runtime().screen());
    perdue_.aggiornaText("x" + std::to_string(multiplier));
    perdue_.setPosition(from);
    perdue_.setScale(1.5F);
    perdue_.setAlpha(1);
    // A flight still under way from the last call would go on moving the label.
    flying_.cancel();
    flying_ = tween(perdue_).to(
        {.x = button.centre().x, .y = button.bottom + perdue_.text.height() / 2, .scale = 1}, 400ms,
        inQuad);
}

void floatPoints(Group& parent, int points, Vec2 place) {
    TextObject& label = hidden(creaTextGoal(parent, std::to_string(points), 40));
    // Points are won at the goal, where a long number would run off the screen.
    const float rightmost = parent.runtime().screen().width - label.width() * 0.55F;
    // On a screen 480 wide, a label 100 wide is held to x 425 at most.
    floatUp(label, {std::min(place.x, rightmost), place.y});
}

void floatUp(Node& node, Vec2 place) {
    node.setPosition(place);
    node.setScale(0.8F);
    node.setAlpha(0);
    // Both rises are measured from `place`, so the node ends 130 above it, not 160.
    tween(node)
        .to({.scale = 1, .alpha = 1}, 80ms)
        .to({.y = place.y - 30, .scale = 1.1}, 300ms)
        .to({.y = place.y - 130, .scale = 1.3, .alpha = 0}, 400ms)
        .thenRemove();
}

}  // namespace play
