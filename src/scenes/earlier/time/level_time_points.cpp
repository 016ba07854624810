#include "scenes/earlier/time/level_time_points.hpp"

#include "engine/runtime.hpp"
#include "kit/arcade/star_burst.hpp"
#include "play/press.hpp"

namespace scenes {
namespace {

using namespace kit;

constexpr int kCrossbarFeat = 2;
constexpr int kFeatField = 3;
/// The finger's velocity is taken in units a millisecond, of which about 2 is the hardest kick.
constexpr float kFingerToKick = 600.0F / 1000;
constexpr BurstSize kBestShotBurst{50, 60};

TimeMode pointsMode(const game::Game& game, Size screen) {
    return {.record = data::RecordRow::TimePoints,
            .retryScene = "level_time_points_retry",
            .hud = {.goalsLabel = {110, 30},
                    .bestLabel = {110, 23.1F},
                    .colon = {7, 30},
                    .firstGap = 10},
            .ambienceBall = true,
            .pauseSize = 40,
            .pauseWaits = false,
            .sensorHeight = 90,
            .firstBall = {screen.width, 0},
            .firstVelocity = {-200, 0},
            .firstTarget = {.hitRadius = 15, .ringSize = 30},
            .target = {.hitRadius = 15, .ringSize = 30},
            .dimmed = 0.5F,
            .hudLeavesOnPause = false,
            .end = {.record = game.db.record(data::RecordRow::TimePoints),
                    .modeTotal = game.db.total(data::TotalRow::Time),
                    .overallTotal = game.db.allModesGoals(),
                    .goalsLabel = {143, 39},
                    .bestLabel = {110, 23.1F}}};
}

}  // namespace

LevelTimePoints::LevelTimePoints(Group& view, game::Game& game)
    : TimeGame(view, game, pointsMode(game, view.runtime().screen())),
      bestShot_(game.db.total(data::TotalRow::BestShot)) {
    attachPlay();
    runtime().physics().start();
    startClock();
    game.loading.setAlpha(0);
}

void LevelTimePoints::touchBall(const Touch& touch) {
    if (!touch.moved() || ball_.bandSparato || inPlay_.sinking()) return;
    const Vec2 finger = tracker_.velocityTo(touch) * kFingerToKick;
    kick(finger, touch.position, touch.position, play::headingOf(finger));
}

void LevelTimePoints::lineCrossed(const engine::Contact& contact) {
    if (ball_.countTraversa > kCrossbarFeat && !game.db.fieldUnlocked(kFeatField)) {
        openFieldUnlock(kFeatField);
    }
    if (!ball_.band_err) scoreShot(contact);
}

void LevelTimePoints::scoreShot(const engine::Contact& contact) {
    const int shot = play::goalPoints({contact.position, contact.velocity}, ball_, _H,
                                      play::kArcadeRules.points);
    if (shot > bestShot_) {
        // Kept at once: it survives a game that is left before its end.
        static_cast<void>(game.db.raiseBestShot(shot));
        bestShot_ = shot;
        showBestShot();
    }
    NumberImage& pop = createPuntiImage2(top_, shot, 2, false);
    pop.setPosition(contact.position);
    pop.setScale(0.8F);
    tween(pop).to({.y = contact.position.y - 60, .alpha = 0}, 800ms, outQuad).thenRemove();
    score_.points += shot;
    ++score_.goals;
    hud_.showScore(score_.points);
}

void LevelTimePoints::showBestShot() {
    hud_.showBestShot(bestShot_);
    const NumberImage& number = *hud_.goals_bshot;
    creaFuochi(top_,
               {.riseLow = -120,
                .riseHigh = 120,
                .sound = sounds_.file("explosion"),
                .centre = number.screenCentre(),
                .spread = {number.scaledWidth() / 2, number.scaledHeight() / 2}},
               kBestShotBurst);
}

play::ArcadeServe LevelTimePoints::nextServe() {
    return pointsServe(runtime().random(), _W, score_.goals);
}

void LevelTimePoints::openFieldUnlock(int field) {
    if (sbloc_) return;
    pausaGame(false);
    SlidingFieldUnlockScreen& screen =
        add<SlidingFieldUnlockScreen>(game.db, field, [this] { fineSbloc(); });
    sbloc_ = screen;
    top_.toFront();
    back_ = pressButton(screen.back, [this, &screen] {
        if (!screen.backReady()) return;
        back_.cancel();
        screen.close();
    });
}

Subscription LevelTimePoints::pressButton(Node& button, std::function<void()> action) {
    // These buttons answer the finger going down, whoever's it is.
    return button.onTouch([&button, action = std::move(action)](const Touch& touch) {
        if (!touch.began()) return;
        play::pulse(button);
        action();
    });
}

}  // namespace scenes
