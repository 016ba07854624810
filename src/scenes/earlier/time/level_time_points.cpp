/*
 * Runs a timed mode that starts at once and scores goals by their worth in points. A finger moving
 * on the ball goes through touchBall() to kick(); a ball over the line comes back through
 * lineCrossed(), which may open the field unlock and hands goals without `band_err` to
 * scoreShot(). There the shot is measured against `bestShot_`, shown and added up. `sbloc_` keeps
 * a second unlock screen from opening over the first.
 */
#include "scenes/earlier/time/level_time_points.hpp"

#include "engine/runtime.hpp"
#include "kit/arcade/star_burst.hpp"
#include "play/effects.hpp"
#include "play/press.hpp"

namespace scenes {
namespace {

using namespace kit;

constexpr int kCrossbarFeat = 2;
constexpr int kFeatField = 3;
/// The finger's velocity is taken in units a millisecond, of which about 2 is the hardest kick.
constexpr float kFingerToKick = 600.0F / 1000;

/// The stars of this mode are of one picture, up to a quarter of the size, and fade as they fly.
constexpr StarFigures stars(int fewest, int most, int longest, int channel, int turn = 1200,
                            int across = 400) {
    return {.fewest = fewest,
            .most = most,
            .onePicture = true,
            .smallest = 4,
            .turn = turn,
            .across = across,
            .longest = longest,
            .fadesThroughout = true,
            .channel = channel};
}

// The best shot's stars alone set their own `turn` and `across`, 600 and 120; the others take the
// defaults of 1200 and 400.
constexpr TimeFeats kPointsFeats{
    .modeMilestone = {.stars = stars(80, 100, 12, 14)},
    .overallMilestone = {.stars = stars(80, 100, 13, 15)},
    .record = {.riseLow = -40, .riseHigh = 400, .stars = stars(60, 80, 13, 16)},
    .bestShot = {.riseLow = -120, .riseHigh = 120, .stars = stars(50, 60, 12, 14, 600, 120)}};

// Called while the base is still to be built, so the screen size is passed in. The first ball
// starts at the right edge, level with the top, and heads left.
TimeMode pointsMode(const game::Game& game, Size screen) {
    return {.record = data::RecordRow::TimePoints,
            .retryScene = "level_time_points_retry",
            .hud = {.goalsLabel = {110, 30},
                    .bestLabel = {110, 23.1F},
                    .colon = {7, 30},
                    .firstGap = 10,
                    .redrawGap = 5},
            .ambienceBall = true,
            .goal = {.ownField = true, .sensorHeight = 90},
            .pauseSize = 40,
            .pauseWaits = false,
            .firstBall = {screen.width, 0},
            .firstVelocity = {-200, 0},
            .firstTarget = {.hitRadius = 15, .ringSize = 30},
            .target = {.hitRadius = 15, .ringSize = 30},
            .backdrop = {.clear = true, .alpha = 0.5F, .in = 300ms, .out = 200ms},
            .panelUnderUnlock = true,
            .switchesAct = play::AudioToggles::Acts::OnPress,
            .hudLeavesOnPause = false,
            .end = {.record = game.db.record(data::RecordRow::TimePoints),
                    .modeTotal = game.db.total(data::TotalRow::Time),
                    .overallTotal = game.db.allModesGoals(),
                    .goalsLabel = {143, 39},
                    .bestLabel = {110, 23.1F},
                    // A beaten points record is drawn further from its label than the goals one.
                    .newRecordGap = 10},
            .countEnd = CountEnd::OnScore,
            .feats = kPointsFeats};
}

}  // namespace

// `bestShot_` starts from the stored figure, so a shot is celebrated only when it beats earlier
// games too.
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
    // A finger velocity of (1.5, -1) becomes a kick of (0.9, -0.6); the heading is unchanged by
    // the scaling.
    const Vec2 finger = tracker_.velocityTo(touch) * kFingerToKick;
    kick(finger, touch.position, touch.position, play::headingOf(finger));
}

// Goals are counted here, as the ball crosses the line; goalSettled() adds nothing in this mode.
// The crossbar feat needs at least 3 hits and is tested before `band_err`, so it can open the
// field even when the shot does not score.
void LevelTimePoints::lineCrossed(const engine::Contact& contact) {
    if (ball_.countTraversa > kCrossbarFeat && !game.db.fieldUnlocked(kFeatField)) {
        openFieldUnlock(kFeatField);
    }
    if (!ball_.band_err) scoreShot(contact);
}

void LevelTimePoints::scoreShot(const engine::Contact& contact) {
    const int shot = play::goalPoints({contact.position, contact.velocity}, ball_, _H,
                                      play::kArcadeRules.points);
    // An equal shot is not a new best.
    if (shot > bestShot_) {
        // Kept at once: it survives a game that is left before its end.
        static_cast<void>(game.db.raiseBestShot(shot));
        // Later shots of this game are measured against this one: after a best of 150, a shot of
        // 140 brings no stars.
        bestShot_ = shot;
        showBestShot();
    }
    play::floatUp(createPuntiImage2(top_, shot, 2, false), contact.position);
    score_.points += shot;
    // Not shown here, but still needed: nextServe() picks the serve by the number of goals, not by
    // the points.
    ++score_.goals;
    hud_.showScore(score_.points);
}

void LevelTimePoints::showBestShot() {
    // Must come before the stars are thrown, since they take their place and spread from the
    // number as it is now drawn.
    hud_.showBestShot(bestShot_);
    const NumberImage& number = *hud_.goals_bshot;
    throwStars(mode_.feats.bestShot, number.screenCentre(),
               {number.scaledWidth(), number.scaledHeight()});
}

play::ArcadeServe LevelTimePoints::nextServe() {
    return pointsServe(runtime().random(), _W, score_.goals);
}

void LevelTimePoints::openFieldUnlock(int field) {
    // Tested before pausing, so a feat repeated while the screen is open neither pauses the game
    // again nor adds another screen.
    if (sbloc_) return;
    pausaGame(false);
    SlidingFieldUnlockScreen& screen =
        add<SlidingFieldUnlockScreen>(game.db, field, [this] { fineSbloc(); });
    sbloc_ = screen;
    top_.toFront();
    back_ = pressButton(screen.back, Press::Control, [this, &screen] {
        if (!screen.backReady()) return;
        // Cancelled before closing, so that a second press during the way out does not close the
        // screen again.
        back_.cancel();
        screen.close();
    });
}

Subscription LevelTimePoints::pressButton(Node& button, Press press, std::function<void()> action) {
    // These buttons answer the finger going down, whoever's it is; the choices act once they have
    // grown and come back.
    return button.onTouch([&button, press, action = std::move(action)](const Touch& touch) {
        if (!touch.began()) return;
        // Both kinds of button pulse. A choice hangs its action on the end of the pulse, while a
        // control acts at once and lets the pulse run on.
        Tween pulsing = play::pulse(button);
        if (press == Press::Choice) {
            // Copied rather than moved, so the button still has its action for the next press.
            pulsing.then(action);
            return;
        }
        action();
    });
}

}  // namespace scenes
