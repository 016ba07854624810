/*
 * Builds the obstacles the choice asks for and turns the ball's contacts with them into sounds, a
 * catch or points. step() runs each frame and turns the sliding pieces at the ends of their
 * travel, while meet() sorts contacts by the name of the body struck. The handlers use the
 * matching optional without a test, so a body with one of those names must exist only when its
 * optional is filled.
 */
#include "play/obstacles.hpp"

namespace play {

// `top` is the piece's upper edge at the high end, while ya and yb are centres: a piece 40 high
// with top 100 and travel 90 slides between 120 and 210.
Obstacles::Mover::Mover(WorldBody piece, float right, float top, float travel, float speed)
    : WorldBody(std::move(piece)), ya(top + node.height() / 2), yb(ya + travel), speed(speed) {
    at(node, 0, ya).setRight(right);
    body.setVelocity({0, speed});
}

void Obstacles::Mover::turnAtEnds() {
    // The direction is set by the end that was passed, not flipped, so a piece still beyond it on
    // the next frame does not turn round again.
    if (node.y() < ya) body.setVelocity({0, speed});
    if (node.y() > yb) body.setVelocity({0, -speed});
}

Obstacles::Obstacles(Scene& scene, Field& field, BallInPlay& ball, int theme,
                     const ObstacleChoice& choice, OnEye onEye)
    : scene_(scene), inPlay_(ball), ball_(ball.ball), theme_(theme), onEye_(std::move(onEye)) {
    const Box goal = field.porta.box();
    const float mouth = goal.height();
    if (choice.guanto) {
        guanto_.emplace(creaGuanto(field.obstacles, 10, mouth / 4), goal.left - 10, goal.top,
                        mouth * 3 / 4, 50);
    }
    if (choice.eye) {
        // With a mouth 80 high centred on 200, the upper edge runs from 120, which is 40 above the
        // goal, to 240, level with its bottom.
        eye_.emplace(creaEye(field.obstacles, mouth / 4), goal.left - 10, goal.centre().y - mouth,
                     mouth * 3 / 2, 80);
    }
    if (choice.muro) {
        muro_.emplace(creaMuro(field.obstacles, *choice.muro));
        at(muro_->node, scene._W / 2, 0).setBottom(scene._H - kGroundHeight);
    }
    scene.onFrame([this](Frame) { step(); });
    ball_.body.onContact(scene, [this](const Contact& contact) { meet(contact); });
}

void Obstacles::step() {
    // Only catchBall() sets ball_fake_, and it needs the glove, so guanto_ is not tested here.
    if (ball_fake_) ball_fake_->setY(guanto_->node.y());
    if (guanto_) guanto_->turnAtEnds();
    if (eye_) eye_->turnAtEnds();
}

void Obstacles::meet(const Contact& contact) {
    if (contact.phase != Contact::Phase::Began) return;
    const std::string& other = contact.other.myName();
    if (other == "Guanto") meetGlove(contact.position);
    if (other == "Eye") meetEye(contact.position);
    if (other == "Muro") scene_.playEffect(muro_->sound);
}

void Obstacles::meetGlove(Vec2 place) {
    constexpr float kReach = 12;
    scene_.playEffect(guanto_->sound);
    // Either flag leaves nothing but the sound; catchBall() sets the second, so a caught ball is
    // not caught twice.
    if (ball_.sensor_band || ball_.band_guanto) return;
    const Vec2 glove = guanto_->node.position();
    // With the glove at 150, a contact at 162 rebounds and one at 161 may be caught, if it came
    // from the left and struck left of the glove's centre.
    if (std::abs(glove.y - place.y) >= kReach) {
        ball_.bandSparato = false;
        inPlay_.showRing(true);
    } else if (inPlay_.cameFromLeft(place) && place.x < glove.x) {
        catchBall();
    }
}

void Obstacles::catchBall() {
    ball_.band_guanto = true;
    ball_.body.setVelocity({-50, 0});
    ball_.body.setSpin(0);
    ball_.setAlpha(0);
    inPlay_.showRing(false);

    const Vec2 glove = guanto_->node.position();
    ball_fake_ = creaPallinaFake(scene_, glove.x - 18, glove.y, theme_, ball_.band_err);
    ball_fake_->after(300ms, [this] {
        inPlay_.sink();
        ball_fake_->remove();
    });
}

void Obstacles::meetEye(Vec2 place) {
    if (!inPlay_.cameFromLeft(place)) return;
    scene_.playEffect(eye_->sound);
    // Only the vertical distance counts: 7 off the centre pays 90.
    onEye_(eyePoints(std::abs(eye_->node.y() - place.y)), place);
}

}  // namespace play
