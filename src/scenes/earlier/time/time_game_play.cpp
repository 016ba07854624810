#include "engine/runtime.hpp"
#include "play/ball_contacts.hpp"
#include "play/effects.hpp"
#include "scenes/earlier/time/time_game.hpp"

namespace scenes {
namespace {

using namespace kit;

// Until it is kicked the ball is damped, so that a served ball settles on the pitch; in flight
// only the drag slows it.
constexpr float kLinearDamping = 2;
constexpr float kAngularDamping = 1;

float damped(float damping) {
    return static_cast<float>(1 / (1 + engine::kStep.count() / 1000 * damping));
}

}  // namespace

void TimeGame::attachPlay() {
    frame_ = onFrame([this](Frame) { step(); });
    kick_ = inPlay_.circle.onTouch([this](const Touch& touch) {
        if (playing_) touchBall(touch);
    });
    contacts_ =
        play::routeContacts(*this, ball_,
                            {.sensor = [this](const Contact& contact) { crossLine(contact); },
                             .prerete =
                                 [this](const Contact&) {
                                     if (ambience_.anim != 1) return;
                                     porta_.play();
                                     meta_porta_.play();
                                     sounds_.play("rete", channels_.net);
                                 },
                             .ground = [this] { sounds_.playFile(ground_.sound, channels_.pitch); },
                             .traversa = [this](bool counted) { hitCrossbar(counted); }});
}

void TimeGame::detachPlay() {
    frame_.cancel();
    kick_.cancel();
    contacts_.cancel();
    pauseButton_.cancel();
}

void TimeGame::kick(Vec2 finger, Vec2 foot, Vec2 flash, float angle) {
    if (ball_.bandSparato) return;
    ball_.bandSparato = true;
    ball_.band_col = false;
    const Vec2 push = timeKick(finger);
    ball_.body.setVelocity(push);
    ball_.body.applyForce(push, foot);
    inPlay_.c.setAlpha(0);
    inPlay_.c2.setAlpha(0);
    play::hitMark(top_, flash, angle);
    sounds_.play("rimbalzo_terra", channels_.kick);
}

void TimeGame::step() {
    follow();
    if (!runtime().physics().running()) return;
    if (!inPlay_.sinking()) flight();
    // A goal is settled before its ball can be given out again.
    if (settling_.active() || !play::isOut(ball_.position(), runtime().screen())) return;
    ballLeft();
}

void TimeGame::follow() {
    inPlay_.follow();
    om_.setPosition(ball_.position());
    om_t_.setX(ball_.x());
    om_.setAlpha(ball_.alpha());
    om_t_.setAlpha(ball_.alpha());
    const float gap = om_t_.y() - ball_.y();
    if (gap > 0) om_t_.setScale(std::clamp(1 / (gap / 100 + 0.9F), 0.2F, 1.0F));
}

void TimeGame::flight() {
    Body& body = ball_.body;
    const Vec2 velocity = body.velocity();
    // A ball that has come to rest beyond the edge, behind the net, can never be kicked again.
    const bool offScreen = ball_.x() < 0 || ball_.x() > _W;
    if (offScreen && play::speedOf(velocity) == 0 && !ball_.sensor_band) {
        inPlay_.sink();
        return;
    }
    if (!ball_.bandSparato) {
        body.setVelocity(body.velocity() * damped(kLinearDamping));
        body.setSpin(body.spin() * damped(kAngularDamping));
        return;
    }
    if (play::speedOf(velocity) == 0) {
        if (!ball_.sensor_band) inPlay_.sink();
        return;
    }
    body.applyForce(play::ambienceDrag(velocity));
    if (!ball_.sensor_band && !ball_.band_col) body.applyForce(timeCurve(body.spin()));
}

void TimeGame::ballLeft() {
    const bool untouchedErrorBall =
        ball_.band_err && !ball_.sensor_band && !ball_.bandSparato && !ball_.bandTraversa();
    if (untouchedErrorBall) {
        clock_.lose(kErrorPenalty);
        showSeconds(-kErrorPenalty, {_W / 2, _H / 2});
    }
    if (clock_.out()) {
        endGame();
    } else {
        creaPalla();
    }
}

void TimeGame::hitCrossbar(bool counted) {
    sounds_.play("rimbalzo_traversa", channels_.crossbar);
    // A served ball that strikes the crossbar by itself wins neither a hit nor seconds.
    if (!counted) return;
    ++score_.crossbarHits;
    if (!ball_.band_err) return;
    clock_.gain(kCrossbarBonus);
    showSeconds(kCrossbarBonus, ball_.position());
}

void TimeGame::crossLine(const Contact& contact) {
    lineCrossed(contact);
    sounds_.play("fischio", channels_.goal);
    ball_.sensor_band = true;
    // It is settled also during a pause.
    settling_ = inPlay_.afterThisBall(300ms, [this] { settleGoal(); });
}

void TimeGame::settleGoal() {
    inPlay_.sink();
    ball_.bandRete = true;
    if (!ball_.band_err) {
        goalSettled();
        return;
    }
    clock_.lose(kErrorPenalty);
    showSeconds(-kErrorPenalty, ball_.position());
}

void TimeGame::creaPalla() {
    ++ballNumber_;
    inPlay_.serve(nextServe(), isErrorBall(ballNumber_, errorPeriod_));
    follow();
}

}  // namespace scenes
