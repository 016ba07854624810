#include "scenes/earlier/practice/practice.hpp"

#include <limits>

#include <fmt/core.h>

#include "kit/panel.hpp"
#include "play/ball_contacts.hpp"
#include "play/effects.hpp"
#include "play/field.hpp"
#include "play/whistles.hpp"

namespace scenes {
namespace {

using namespace kit;

// The goal's frame, and how far above the bottom it stands.
constexpr Size kGoalSize{46, 95};
constexpr float kGoalFoot = 44;
constexpr float kGloveSpeed = 50;
// Its pieces swell quickly and vanish late.
constexpr play::TrailStyle kTrail{.growing = outQuad, .fading = inQuad};
// The countdown's whistle is larger than the final one.
constexpr Size kStartWhistle{200, 140};

// A nameless box that the ball only bounces off.
WorldBody obstacle(Scene& scene, Size size, Color fill, Vec2 topLeft, BodyType type) {
    Rect& box = scene.add<Rect>(size.width, size.height, fill);
    box.setPosition(topLeft + Vec2{size.width / 2, size.height / 2});
    return solidify(box, {"", type, {Fixture{.shape = boxPolygon(size.width, size.height)}}});
}

std::optional<WorldBody> wall(Scene& scene, const PracticeSetup& setup) {
    if (!setup.wallTop) return std::nullopt;
    const Size size{5, scene._H / 2 - scene._H / 5};
    return obstacle(scene, size, rgb(255, 255, 255, 100), {scene._W / 2, scene._H - *setup.wallTop},
                    BodyType::Static);
}

bool levelHasGlove(const game::Game& game) {
    if (!game.loading.id) return false;
    const auto livello = game.db.get_livello(*game.loading.id);
    return livello && livello->guanto;
}

// A bar that sweeps the goal's mouth, a quarter of the goal high, 15 in front of it.
std::optional<WorldBody> gloveBar(Scene& scene, const PracticeSetup& setup) {
    if (!setup.glove || !levelHasGlove(scene.game)) return std::nullopt;
    const Vec2 goalTopLeft{scene._W - 55, scene._H - kGoalFoot - kGoalSize.height};
    return obstacle(scene, {8, kGoalSize.height / 4}, rgb(60, 60, 80), goalTopLeft - Vec2{15, 0},
                    BodyType::Kinematic);
}

Vec2 waitingPlace(const Scene& scene, const PracticeSetup& setup) {
    if (setup.serve == PracticeServe::Crossed) return {scene._W + 20, -20};
    return {scene._W / 4, -64};
}

std::optional<data::Livello> levelToPlay(const game::Game& game, const PracticeSetup& setup) {
    if (!setup.playsLevel || !game.loading.id) return std::nullopt;
    return game.db.get_livello(*game.loading.id);
}

ScoreGroup& scoreHud(Scene& scene, const PracticeSetup& setup,
                     const std::optional<data::Livello>& livello) {
    data::TestiLivelli labels = scene.game.db.scoreTexts(scene.language);
    if (livello) return creaGruppoPuntiBest(scene, 0, livello->shot, livello->points, labels);
    if (!setup.bestOnly) return creaGruppoPuntiBest(scene, 0, 0, 0, labels);
    // Its one number is the best shot, so it says so.
    labels.points = labels.shot;
    return creaGruppoPuntiSfida(scene, 0, labels);
}

}  // namespace

Practice::Practice(Group& view, game::Game& game, const PracticeSetup& setup)
    : Scene(view, game),
      setup_(setup),
      sounds_(*this),
      errorBallPeriod_(runtime().random().between(3, 7)),
      livello_(levelToPlay(game, setup)),
      best_(livello_ ? livello_->shot : 0),
      theme_(setup.theme ? *setup.theme : play::playableTheme(game)),
      background_(game::fullScreenImage(*this, fmt::format("background_{}.png", theme_))),
      muro_(wall(*this, setup)),
      guanto_(gloveBar(*this, setup)),
      campo_(ground(*this, theme_)),
      rect_(play::goalLine(
          *this, {_W - 55 + kGoalSize.width / 2 - 2, _H - kGoalFoot - kGoalSize.height + 8,
                  _W - 55 + kGoalSize.width / 2 + 2, _H - kGoalFoot + 8})),
      pre_rete_(creaPreRete(*this)),
      inPlay_(*this, creaPallina222(*this, waitingPlace(*this, setup).x,
                                    waitingPlace(*this, setup).y, theme_)),
      porta_(creaPorta(*this)),
      strGroup_(add<Group>()),
      traversa_(creaTraversa(*this)),
      fr_(createImage(*this, "freccia_palla.png", 20, 20)),
      scoreGroup_(scoreHud(*this, setup, livello_)),
      time_(add<Gruppo>()),
      level_(livello_ ? std::optional<LevelRun>(std::in_place, *this, time_, *livello_)
                      : std::nullopt),
      hud_(*this, scoreGroup_, livello_ ? 0 : 5, time_),
      pauseGroup_(*this, creaBackColor3),
      exit_(*this) {
    runtime().physics().start();
    runtime().physics().pause();
    game.stopThemeSong();
    if (guanto_) gloveTop_ = guanto_->node.y();
    for (const char* stem : {"rete", "rimbalzo_terra", "rimbalzo_traversa", "fischio"}) {
        sounds_.preload(stem);
    }
    campo_.node.setPosition(_W / 2, _H - 35);
    porta_.setLeft(_W - 55);
    porta_.setBottom(_H - kGoalFoot);
    pre_rete_.node.setPosition(porta_.position());
    // The goal stands in front of the ball.
    porta_.toFront();
    strGroup_.toFront();
    traversa_.node.setPosition(porta_.box().left, porta_.box().top);
    traversa_.node.toFront();
    traversa_.body.rename("Traversa");
    fr_.setAnchor(0.5F, 0);
    fr_.setAlpha(0);
    fr_.toFront();
    scoreGroup_.toFront();
    hud_.pausa.toFront();
    pauseGroup_.group.toFront();
    inPlay_.c.setAlpha(1);
    creaImmagineTrasparente(strGroup_).setPosition(_W / 2, _H / 2);

    TextObject& text = creaTextGoalWidth(*this, "Tap on your screen when you are ready to START",
                                         20, kScoreGold, _W / 2);
    text_ = at(text.centreLines(), _W / 2, _H / 2);

    attachPlay();
    tracker_.emplace(*this);
    trail_.emplace(*this, strGroup_, kTrail);
    pauseButton_ = play::pressToAct(*tracker_, hud_.pausa, [this] {
        play::pulse(hud_.pausa);
        pausaGame();
    });
    tracker_->onRelease = [this] { start(); };
    game.loading.setAlpha(0);
    suspend_ = onSystem([this](engine::SystemEvent event) {
        if (event != engine::SystemEvent::Resume) focusButton.reset();
    });
    // A level that is not there cannot be played.
    if (setup.playsLevel && !livello_) cambiaScena("menu");
}

Practice::~Practice() = default;

void Practice::start() {
    if (std::exchange(started_, true)) return;
    text_->remove();
    play::countDown(
        *this, [this] { kickOff(); }, [this] { sounds_.play("fischio", channels_.startWhistle); },
        kStartWhistle);
}

void Practice::kickOff() {
    if (exit_.leaving()) return;
    runtime().physics().start();
    hud_.occupaSchermo();
    if (setup_.serve == PracticeServe::Crossed) {
        inPlay_.ball.body.setVelocity({-200, 0});
    } else {
        inPlay_.ball.setPosition(_W / 4, _H - 64);
    }
    if (guanto_) guanto_->body.setVelocity({0, kGloveSpeed});
    if (level_) level_->startClock();
    held_ = setup_.serve == PracticeServe::Held;
}

void Practice::attachPlay() {
    frame_ = onFrame([this](Frame) { step(); });
    kick_ = inPlay_.circle.onTouch([this](const Touch& touch) { touchBall(touch); });
    contacts_ = play::routeContacts(
        *this, inPlay_.ball,
        {.sensor = [this](const Contact& contact) { crossLine(contact); },
         .prerete = [this](const Contact& contact) { shakeNet(contact.velocity.x); },
         .ground = [this] { sounds_.playFile(campo_.sound, channels_.pitch); },
         .traversa = [this](bool counted) { hitCrossbar(counted); }});
}

void Practice::detachPlay() {
    frame_.cancel();
    kick_.cancel();
    contacts_.cancel();
    pauseButton_.cancel();
}

void Practice::touchBall(const Touch& touch) {
    Ball& ball = inPlay_.ball;
    if (!touch.moved() || !tracker_->admits(touch) || ball.bandSparato) return;
    // A held ball waits for a finger that has moved since its last event.
    if (setup_.serve == PracticeServe::Held && touch.position == tracker_->position()) return;
    ball.bandSparato = true;
    ball.band_col = false;
    held_ = false;
    const Vec2 push = practiceKick(tracker_->velocityTo(touch));
    ball.body.setVelocity(push);
    ball.body.applyForce(push, trail_->point());
    inPlay_.c.setAlpha(0);
    inPlay_.c2.setAlpha(0);

    play::hitMark(strGroup_, touch.position, trail_->angle());
    sounds_.play("rimbalzo_terra", channels_.kick);
}

void Practice::step() {
    if (!runtime().physics().running()) {
        inPlay_.follow();
        pointArrow();
        return;
    }
    fly();
    pointArrow();
    if (settling_.active() || !play::isOut(inPlay_.ball.position(), runtime().screen())) return;
    if (level_ && !level_->ballLeft(inPlay_.ball)) {
        fineGame();
        return;
    }
    creaPalla();
}

void Practice::fly() {
    inPlay_.follow();
    sweepGlove();
    Ball& ball = inPlay_.ball;
    Body& body = ball.body;
    if (held_) body.setVelocity({0, body.velocity().y});
    if (!ball.bandSparato || inPlay_.sinking()) return;
    const Vec2 velocity = body.velocity();
    const float speed = play::speedOf(velocity);
    if (speed == 0) {
        inPlay_.stopped(stopLine());
        return;
    }
    body.setSpin(body.spin() * 0.998F);
    body.applyForce(-velocity * (1 - practiceDragKept(speed)));
    if (!ball.sensor_band && !ball.band_col) body.applyForce(practiceCurve(velocity, body.spin()));
}

float Practice::stopLine() const {
    if (setup_.stopAboveBottom) return _H - *setup_.stopAboveBottom;
    return _H - 145 * _H / 480 - inPlay_.ball.height();
}

void Practice::sweepGlove() {
    if (!guanto_) return;
    Body& body = guanto_->body;
    const float y = guanto_->node.y();
    const float vy = body.velocity().y;
    if (y < gloveTop_ && vy < 0) body.setVelocity({0, kGloveSpeed});
    if (y > gloveTop_ + kGoalSize.height * 3 / 4 && vy > 0) body.setVelocity({0, -kGloveSpeed});
}

void Practice::pointArrow() {
    const Ball& ball = inPlay_.ball;
    fr_.setPosition(ball.x(), 0);
    if (ball.y() < -ball.height() / 2) {
        fr_.setAlpha(0.6F);
        fr_.setScale(std::clamp(-ball.y() / _H, 0.01F, 2.0F));
    } else {
        fr_.setAlpha(0);
    }
}

void Practice::shakeNet(float vx) {
    // Every ball that reaches the net shakes it, however slow.
    porta_.setSequence(*play::netShake(vx, -std::numeric_limits<float>::infinity()));
    porta_.shake();
    sounds_.play("rete", channels_.net);
}

void Practice::hitCrossbar(bool counted) {
    sounds_.play("rimbalzo_traversa", channels_.crossbar);
    if (level_ && counted) level_->crossbarHit(inPlay_.ball);
    inPlay_.showRing();
}

void Practice::crossLine(const Contact& contact) {
    sounds_.play("fischio", channels_.goal);
    inPlay_.ball.sensor_band = true;
    const play::Crossing crossing{contact.position, contact.velocity};
    settling_ = inPlay_.afterThisBall(300ms, [this, crossing] { countGoal(crossing); });
}

void Practice::countGoal(const play::Crossing& crossing) {
    Ball& ball = inPlay_.ball;
    inPlay_.sink();
    ball.bandRete = true;
    if (ball.band_err) {
        if (level_) level_->errorBallScored();
        return;
    }
    const int points = practicePoints(crossing, ball, _H);
    play::floatPoints(*this, points, crossing.position);
    best_ = std::max(best_, points);
    if (setup_.bestOnly) {
        scoreGroup_.setPunti(best_);
        return;
    }
    points_ += points;
    scoreGroup_.setPunti(points_);
    scoreGroup_.setBest(best_);
}

void Practice::creaPalla() {
    // Without a level no errors are counted, so the kinds simply take turns.
    const int errors = level_ ? level_->errors() : 0;
    const bool errorBall = setup_.errorBalls && errors % errorBallPeriod_ == 0 && !lastWasError_;
    lastWasError_ = errorBall;
    inPlay_.ball.back.setAlpha(errorBall ? 0 : 1);
    if (setup_.serve == PracticeServe::Crossed) {
        engine::Random& random = runtime().random();
        const int r = random.between(1, 400);
        inPlay_.serve(crossedBall(r, random.between(-75, 10), _W), errorBall);
        return;
    }
    inPlay_.serve({.from = {_W / 4, _H - 64}}, errorBall);
    held_ = setup_.serve == PracticeServe::Held;
}

}  // namespace scenes
