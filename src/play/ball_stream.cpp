/*
 * Owns the ball in play and carries it from serve to exit. Serving only makes the ball; attach
 * then starts the frame steps and the touch and contact listeners, so it has to be called after
 * each serve. Once the ball is out, everything is detached, the ball is destroyed and the left
 * hook is told, which leaves the next serve to the owner.
 */
#include "play/ball_stream.hpp"

#include "engine/runtime.hpp"
#include "play/arcade_rules.hpp"

namespace play {

BallStream::BallStream(kit::Scene& scene, Group& layer, BallStreamFigures figures,
                       kit::BallKind kind, const FixedSounds& sounds, int kickChannel, Hooks hooks)
    : scene_(scene),
      layer_(layer),
      figures_(std::move(figures)),
      kind_(std::move(kind)),
      sounds_(sounds),
      kickChannel_(kickChannel),
      hooks_(std::move(hooks)) {}

void BallStream::serveFirst() {
    SwipeBallLook look = figures_.look;
    look.kind = kind_;
    look.ringAlpha = 1;
    ball_ = std::make_unique<SwipeBall>(layer_, Vec2{scene_._W, -40}, look);
    ball_->ball.body.setVelocity(figures_.firstVelocity);
}

void BallStream::serve(int goals, bool errorBall) {
    engine::Runtime& runtime = scene_.runtime();
    const ArcadeServe serve = streamServe(runtime.random(), runtime.screen(), goals,
                                          runtime.device().model == "iPad", figures_.serves);
    SwipeBallLook look = figures_.look;
    look.kind = errorBall ? kit::BallKind{kit::ErrorBall{}} : kind_;
    // The new ball replaces any earlier one, which is destroyed here.
    ball_ = std::make_unique<SwipeBall>(layer_, serve.from, look);
    ball_->ball.body.setVelocity(serve.velocity);
    applyTorque(ball_->ball.body, serve.torque);
}

bool BallStream::kick(Vec2 finger, Vec2 foot, const KickRule& limits) {
    if (!ball_ || !ball_->kickable()) return false;
    ball_->kick(finger, foot, limits);
    sounds_.play("rimbalzo_terra", kickChannel_);
    return true;
}

// There must be a ball in play, as ball_ is not checked. sensor_band is set at once, so that
// during the delay further goal line contacts are ignored and the ball no longer curves.
void BallStream::settleLater(const engine::Contact& contact,
                             std::function<void(const Crossing&, const Ball&)> settled) {
    ball_->ball.sensor_band = true;
    // Copied now because the values are needed 300 ms later, when the ball has moved on.
    const Crossing crossing{contact.position, contact.velocity};
    // Bound to this ball: it ends with it, whatever comes first.
    ball_->after(300ms, [this, crossing, settled = std::move(settled)] {
        ball_->sink();
        ball_->ball.bandRete = true;
        settled(crossing, ball_->ball);
    });
}

void BallStream::attach() {
    frame_ = scene_.onFrame([this](Frame) { step(); });
    listenToBall();
}

void BallStream::detach() {
    frame_.cancel();
    kick_.cancel();
    contacts_.cancel();
}

void BallStream::listenToBall() {
    // Without a ball, attach still starts the frame steps, which then do nothing.
    if (!ball_) return;
    kick_ = ball_->circle.onTouch([this](const Touch& touch) { hooks_.touched(touch); });
    contacts_ = routeContacts(scene_, ball_->ball, hooks_.contacts);
}

void BallStream::step() {
    if (!ball_) return;
    ball_->follow();
    // Before the first whistle the ball waits where it is, followed by its pieces.
    if (!scene_.runtime().physics().running()) return;
    ball_->fly();
    // Kept last, since ballLeft destroys the ball that the lines above use.
    if (isOut(ball_->ball.position(), scene_.runtime().screen())) ballLeft();
}

void BallStream::ballLeft() {
    // Read before the reset, while the ball's flags still exist.
    const bool costs = leavingCosts(ball_->ball);
    detach();
    ball_.reset();
    // The hook comes after the clean-up, so it finds no ball and may serve and attach the next
    // one.
    hooks_.left(costs);
}

}  // namespace play
