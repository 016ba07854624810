/*
 * Runs a menu whose balls hang without gravity until a swipe kicks one into flight. A derived
 * scene builds the back control and the balls, hangs a text and a shadow on each ball, and then
 * calls open, which starts the touch and frame listeners. Handlers on the balls and the back
 * control start presses, kicks and releases, while follow tracks the one admitted finger and
 * clears the press state when it lifts. A kick and a back release both end in leave, whose
 * callback stops the listeners.
 */
#include "scenes/earlier/menus/kick_menu.hpp"

#include <cmath>

#include <fmt/core.h>

#include "engine/physics.hpp"

namespace scenes {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;

constexpr float kBallSize = 70;
constexpr engine::Millis kFadeIn = 300ms;

Vec2 within(Vec2 v, float low, float high) {
    return {std::clamp(v.x, low, high), std::clamp(v.y, low, high)};
}

}  // namespace

// A kick of (-1500, 2000) comes out as (-1000, 1100).
Vec2 boundedKick(Vec2 v) {
    return within(v, -1000, 1100);
}

// The speed is rounded down, so a ball slower than one unit gets no forces and nothing is divided
// by zero. `k` never drops below 1 and weakens only the sideways drag: at velocity (300, -400) the
// speed is 500 and `k` is 13.3, so the drag is about (-0.045, 0.8).
std::optional<FlightForces> flightForces(Vec2 velocity, float spin, float climb) {
    const float speed = std::floor(velocity.length());
    if (speed <= 0) return {};
    const float vy = std::abs(velocity.y);
    const float k = vy > 30 ? vy / 30 : 1;
    // While rising, the higher the ball has climbed the more its spin pulls.
    const float pull = velocity.y < 0 ? climb / 100 : 1;
    return FlightForces{.drag = {-velocity.x / (speed * k), -velocity.y / speed},
                        .spin = {-spin / 10 * pull, -std::abs(spin) / 50 * pull}};
}

KickMenu::KickMenu(Group& view, game::Game& game)
    : Scene(view, game),
      background(game::fullScreenImage(*this, fmt::format("ambience/background_menu_{}.jpg",
                                                          game.db.ambienceInUse().background))),
      background2(add<kit::Curtain>(*this)),
      sounds(*this),
      openedAt_(runtime().now()) {
    runtime().physics().setGravity({0, 0});
    runtime().physics().start();
    // A music switch that shows off is off, here too.
    game.playThemeSong();
    // buildBall returns references into this vector, and `primed_` and the callbacks keep pointers
    // and references to its elements. A fifth ball could reallocate it and leave them all
    // dangling.
    ball.reserve(4);
}

KickMenu::~KickMenu() {
    // Whichever way the menu goes, the next scene falls as it should.
    runtime().physics().setGravity({0, engine::kEarthGravity});
}

engine::Image& KickMenu::buildBack(const BackLook& look) {
    back_button =
        &at(createImage(*this, "tasto_back.png", look.size, look.size), look.x, look.startY);
    back_button->onTouch([this](const engine::Touch& touch) { onBack(touch); });
    return *back_button;
}

// The ball starts transparent for open to fade in, and its body is kinematic, so forces do not
// move it until kick makes it dynamic. The clear circle, not the picture, is what takes the
// touches.
KickBall& KickMenu::buildBall(const BallSetup& setup) {
    const auto [x, y] = setup.centre;
    engine::Image& om_t = kit::creaOmbraTerreno2(*this, x, y);
    om_t.setY(y + setup.shadowDrop);
    kit::MenuBall& image = kit::creaPallina2(*this, x, y, setup.kind);
    image.setAlpha(0);
    auto& circle = at(add<engine::Circle>(setup.circleRadius, engine::kClear), x, y);
    engine::Image& om = kit::creaOmbra2(*this, x, y);

    engine::BodyDef body = image.motion;
    body.myName = "ball";
    body.type = engine::BodyType::Kinematic;
    body.fixtures = {{.shape = engine::Disc{setup.bodyRadius},
                      .density = 2.4F,
                      .friction = 0.4F,
                      .bounce = 0.69F}};
    const std::string sound = sounds.file("rimbalzo_terra");
    runtime().audio().preload(sound);
    return ball.emplace_back(KickBall{.ball = image,
                                      .body = runtime().physics().addBody(image, body),
                                      .om = om,
                                      .om_t = om_t,
                                      .circle = circle,
                                      .scene = setup.target,
                                      .sound = sound});
}

// The back control and all balls, with their text and shadow, must exist before this call, because
// the frame update it starts uses them.
void KickMenu::open(const BackLook& back, const Exits& exits) {
    exits_ = exits;
    for (KickBall& each : ball) {
        engine::Tween fade = tween(each.ball).to({.alpha = 1}, kFadeIn);
        // All the fades last equally long, so the first ball's callback is enough to arm every
        // circle.
        if (&each != &ball.front()) continue;
        // The balls take no touch while they fade in.
        fade.then([this] {
            for (KickBall& armed : ball) {
                armed.circle.onTouch(
                    [this, &armed](const engine::Touch& touch) { onBall(armed, touch); });
            }
        });
    }
    tween(*back_button).to({.y = back.yDest}, 50ms);
    background2.raise(-_H / 2);
    follower_ = onScreenTouch([this](const engine::Touch& touch) { follow(touch); });
    frames_ = onFrame([this](engine::Frame) { update(); });
}

// With no finger down any touch passes; once follow has stored an id, other fingers are ignored
// until that touch ends.
bool KickMenu::admits(const engine::Touch& touch) const {
    return !touchEvent || *touchEvent == touch.id;
}

// A press alone does not kick. The finger must move over an armed ball, so the swipe either starts
// outside it, or starts on it, leaves its square so that checkPrimed arms it again, and comes
// back.
void KickMenu::onBall(KickBall& each, const engine::Touch& touch) {
    if (!admits(touch) || leaving()) return;
    if (touch.began()) {
        each.anim = BallTouch::Touched;
        primed_ = &each;
    } else if (touch.moved() && !each.ball.bandSparato && !kicked_ &&
               each.anim == BallTouch::Armed) {
        kick(each, touch);
    }
}

// The release counts only while `backPressed_` is still set. follow clears it through letGoBack at
// the end of the touch, so this handler has to get the end event first.
void KickMenu::onBack(const engine::Touch& touch) {
    if (!admits(touch) || leaving()) return;
    if (touch.began()) {
        backPressed_ = true;
        tween(*back_button).to({.scale = 1.2}, 100ms);
    } else if (touch.phase == engine::Touch::Phase::Ended && backPressed_) {
        backPressed_ = false;
        backReleased();
    }
}

void KickMenu::kick(KickBall& kicked, const engine::Touch& touch) {
    // First, so that no later event kicks a second ball.
    kicked_ = true;
    kicked.ball.bandSparato = true;
    // kickSpeed measures from `recorded_`, the place noted at an earlier event, so this must run
    // before follow handles the same move.
    const Vec2 v = boundedKick(kickSpeed(touch));
    sounds.playFile(kicked.sound, 2);
    // The body must be dynamic before launch, which may apply forces to it.
    kicked.body.setType(engine::BodyType::Dynamic);
    launch(kicked, v, touch.position);
    leave(kicked.scene, 400ms);
    tween(*kicked.text).to({.y = -_H}, 300ms);
    shadowAway(*kicked.shadow);
    tween(kicked.om_t).to({.alpha = 0}, 100ms);
    tween(*back_button).to({.y = exits_.kickBackY}, 100ms);
    for (KickBall& other : ball) {
        if (&other != &kicked) dismiss(other, exits_.others);
    }
}

// The scale and the height are separate tweens that run side by side; with `backSwells` the scale
// goes to 1.2 and back over 200 ms.
void KickMenu::backReleased() {
    if (exits_.backSwells) {
        tween(*back_button).to({.scale = 1.2}, 100ms).to({.scale = 1}, 100ms);
    } else {
        tween(*back_button).to({.scale = 1}, 100ms);
    }
    tween(*back_button).to({.y = exits_.backY}, exits_.backTime);
    for (KickBall& each : ball) dismiss(each, exits_.all);
    leave("menu", exits_.backDelay);
}

void KickMenu::shadowAway(engine::Node& shadow) {
    tween(shadow).to({.x = shadow.x() + 150, .y = shadow.y() - 20, .scale = 0.2, .alpha = 0},
                     200ms);
}

void KickMenu::scaleBall(KickBall& each, float scale) {
    each.ball.setScale(scale);
    each.circle.setScale(scale);
    each.om.setScale(scale);
    each.om_t.setScale(scale);
}

// The text and the shadow are dereferenced unchecked, so the scene must have set both. The ball is
// parked only once its fade has ended, so the jump is not seen.
void KickMenu::dismiss(KickBall& other, const Dismissal& dismissal) {
    tween(*other.text).to({.x = dismissal.flagX.value_or(other.text->x()), .y = -_H}, 300ms);
    shadowAway(*other.shadow);
    tween(other.om_t).to({.alpha = 0}, 100ms);
    tween(other.om).to({.alpha = 0}, 100ms);
    tween(other.ball).to({.alpha = 0}, 100ms).then([&other, dismissal] {
        other.ball.setPosition(dismissal.parkedX.value_or(other.ball.x()), dismissal.parkedY);
    });
}

void KickMenu::leave(const std::string& target, engine::Millis delay) {
    // A ball may name a scene that the game does not have.
    const std::string next = runtime().scenes().defines(target) ? target : "menu";
    // Until this callback runs the frame update stays active, so a kicked ball goes on flying
    // through the delay.
    background2.leave({.scene = next, .delay = delay, .slide = 200ms, .lastly = [this] {
                           game.loading.l2.setAlpha(1);
                           runtime().physics().pause();
                           frames_.cancel();
                           follower_.cancel();
                           stopExtras();
                       }});
}

void KickMenu::follow(const engine::Touch& touch) {
    if (!admits(touch)) return;
    if (touch.began()) {
        recorded_ = touch.position;
        touchEvent = touch.id;
        followBegan(touch);
    } else if (touch.moved()) {
        followMove(touch);
    } else {
        // This branch takes an end as well as any other phase that is neither a beginning nor a
        // move. A ball still marked Touched becomes Stayed, and checkPrimed arms it again only
        // after a new touch on it has left its square.
        touchEvent.reset();
        letGoBack();
        if (primed_ && primed_->anim == BallTouch::Touched) primed_->anim = BallTouch::Stayed;
        primed_ = nullptr;
    }
}

void KickMenu::checkPressed(Vec2 point) {
    if (!backPressed_) return;
    const engine::Image& back = *back_button;
    const bool inside = std::abs(point.x - back.x()) <= back.width() / 2 &&
                        std::abs(point.y - back.y()) <= back.height() / 2;
    if (!inside) letGoBack();
}

void KickMenu::checkPrimed(Vec2 point) {
    if (!primed_) return;
    const kit::MenuBall& image = primed_->ball;
    // The square shrinks with the ball: at scale 0.5 it reaches 17.5 units each way. scaleBall
    // scales the touch circle alike, so a circle of radius 35 or less lies within the square, and
    // a finger that leaves the square has left the circle too.
    const float half = kBallSize * image.xScale() / 2;
    if (std::abs(point.x - image.x()) <= half && std::abs(point.y - image.y()) <= half) {
        if (primed_->anim == BallTouch::Touched) primed_->anim = BallTouch::Stayed;
    } else {
        primed_->anim = BallTouch::Armed;
        primed_ = nullptr;
    }
}

void KickMenu::letGoBack() {
    // Testing and clearing in one step lets the shrinking tween start only once for each press.
    if (!std::exchange(backPressed_, false)) return;
    tween(*back_button).to({.scale = 1}, 100ms);
}

void KickMenu::update() {
    for (KickBall& each : ball) {
        each.om.setPosition(each.ball.position());
        if (each.ball.bandSparato) {
            const Vec2 at = each.ball.position();
            const Vec2 shadow = each.om_t.position();
            // The ground shadow trails the ball, closing a third of the sideways gap and a tenth
            // of the vertical gap each frame: with the shadow at x 100 and the ball at 160, it
            // moves to 120.
            each.om_t.setPosition(shadow.x + (at.x - shadow.x) / 3,
                                  shadow.y + (at.y - shadow.y) / 10);
            Vec2 v = each.body.velocity();
            // As y grows downwards, a fall gains 0.5% each frame and a rise loses as much: 200
            // becomes 201, and -200 becomes -199. It comes before fly, which computes its forces
            // from the adjusted velocity.
            v.y *= v.y > 0 ? 1.005F : 0.995F;
            each.body.setVelocity(v);
        }
        lookAt(each);
        if (each.ball.bandSparato) fly(each);
    }
}

void KickMenu::fly(KickBall& kicked) {
    // The climb passed here is negative while the ball is above `yiniz`.
    const auto forces = flightForces(kicked.body.velocity(), kicked.body.spin(),
                                     kicked.ball.y() - kicked.ball.yiniz);
    if (!forces) return;
    kicked.body.applyForce(forces->drag);
    kicked.body.applyForce(forces->spin);
}

// After a kick the tweens in kick and dismiss move the flags, and placing them every frame would
// undo that.
bool KickMenu::flagsFollow(const KickBall& each) const {
    return !each.ball.bandSparato && !kicked_;
}

// The share runs from 0 to 1 over the balls' fade-in. With `_H` 320 and `restY` 200, a flag starts
// at -160, is at 20 halfway through, and then stays at 200.
float KickMenu::dropped(float restY) const {
    const double share = (runtime().now() - openedAt_) / kFadeIn;
    if (share >= 1) return restY;
    return restY + (-_H / 2 - restY) * static_cast<float>(1 - share);
}

}  // namespace scenes
