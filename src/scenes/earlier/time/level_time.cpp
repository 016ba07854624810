/*
 * Runs a timed mode that waits for the first lifted finger, kicks balls by swipes and adds one to
 * the score for each settled goal. Two touch paths lead to kick(): strokes of the trail, tested
 * here against the ball, and moves on the ball itself. Album unlocks wait in `queue_`; runQueue()
 * opens one screen at a time, `sbloc_` marks it as open, and its closing calls runQueue() again
 * until nothing waits and fineSbloc() ends the run.
 */
#include "scenes/earlier/time/level_time.hpp"

#include "engine/runtime.hpp"
#include "kit/texts.hpp"
#include "play/press.hpp"

namespace scenes {
namespace {

using namespace kit;

constexpr int kCrossbarFeat = 2;
constexpr int kFeatAlbum = 2;

// Called while the base is still to be built, so the screen size is passed in and no member is
// used. The first ball starts at the right edge, 40 above the top, and heads left.
TimeMode timeMode(const game::Game& game, Size screen) {
    const auto modeTotal = game.db.total(data::TotalRow::Time);
    return {.record = data::RecordRow::TimeGoals,
            .retryScene = "level_time_retry",
            .hud = {.goalsLabel = {165, 45}, .bestLabel = {165, 34.65F}, .colon = {10, 45}},
            .ambienceBall = false,
            .goal = {.ownField = false, .sensorHeight = 120},
            .pauseSize = 60,
            .pauseWaits = true,
            .firstBall = {screen.width, -40},
            .firstVelocity = {-300, 0},
            .firstTarget = {.hitRadius = 20, .ringSize = 40},
            .target = {.hitRadius = 30, .ringSize = 45},
            .backdrop = {},
            .dimmedAfterUnlock = 0.2F,
            .panelUnderUnlock = false,
            .switchesAct = play::AudioToggles::Acts::OnRelease,
            .hudLeavesOnPause = true,
            .end = {.record = game.db.record(data::RecordRow::TimeGoals),
                    .modeTotal = modeTotal,
                    .overallTotal = game.db.allModesGoals()}};
}

}  // namespace

LevelTime::LevelTime(Group& view, game::Game& game)
    : TimeGame(view, game, timeMode(game, view.runtime().screen())), trail_(*this, top_) {
    Text& text = systemText(top_, "Tap on screen to START");
    // Lower than the top edge, where the score stands.
    text_ = at(text, _W / 2, _H / 3);
    trail_.onStroke = [this](Vec2 from, const Touch& touch, float angle) {
        stroke(from, touch, angle);
    };
    trail_.onLift = [this] { start(); };
    attachPlay();
    game.loading.setAlpha(0);
}

void LevelTime::start() {
    // Every lift of the finger comes here, but only the first one gets past this line; a later one
    // would start the physics and the clock again.
    if (std::exchange(started_, true)) return;
    runtime().physics().start();
    startClock();
    tween(pausa_).to({.x = _W - 32, .y = 32}, 200ms);
    if (text_) text_->remove();
}

void LevelTime::stroke(Vec2 from, const Touch& touch, float angle) {
    // A frozen ball is out of reach, and so is a ball already on its way.
    if (!playing() || ball_.bandSparato || inPlay_.sinking()) return;
    // Tests the path from the previous point, not just the finger's present place, so a fast swipe
    // that jumps across the ball between two touches can still hit it.
    if (!sweepsThrough(from, touch.position, ball_.position())) return;
    kick(trail_.velocityTo(from, touch), from, ball_.position(), angle);
}

void LevelTime::touchBall(const Touch& touch) {
    // A finger merely put down on the ball does not kick it.
    if (!touch.moved() || ball_.bandSparato || inPlay_.sinking()) return;
    const Vec2 from = trail_.lastMove();
    kick(trail_.velocityTo(from, touch), trail_.point(), touch.position, trail_.angle());
}

void LevelTime::lineCrossed(const engine::Contact& /*contact*/) {
    // The limit itself is not enough: 2 hits return here, 3 go on.
    if (ball_.countTraversa <= kCrossbarFeat || game.db.ballAlbumUnlocked(kFeatAlbum)) return;
    queue_.push({Unlock::Kind::BallAlbum, kFeatAlbum});
    // If a screen is already open this returns at once, and the album waits for that screen to
    // close.
    runQueue();
}

void LevelTime::goalSettled() {
    ++score_.goals;
    hud_.showScore(score_.goals);
}

play::ArcadeServe LevelTime::nextServe() {
    const bool iPad = runtime().device().model == "iPad";
    return timeServe(runtime().random(), _W, score_.goals, iPad);
}

UnlockSetup LevelTime::unlockSetup() {
    return {.db = game.db,
            .topLayer = top_,
            .explosion = sounds_.file("explosion"),
            .burst = kTimeModeStars,
            .burstDrop = 1.0F / 4,
            .closed = [this] { runQueue(); }};
}

void LevelTime::runQueue() {
    if (sbloc_) return;
    const std::optional<Unlock> next = queue_.next();
    if (!next) {
        tween(fineGroup_).to({.alpha = 1}, 200ms);
        fineSbloc();
        return;
    }
    tween(fineGroup_).to({.alpha = 0.1F}, 200ms);
    if (!fineBandTran_) pausaGame(false);
    // The three screens differ in type and meet only in their base. A new kind needs its own case,
    // because the pointer is dereferenced below and stays null when no case matches.
    UnlockScreen* screen = nullptr;
    switch (next->kind) {
        case Unlock::Kind::Field: screen = &add<FieldUnlockScreen>(unlockSetup(), next->id); break;
        case Unlock::Kind::StripeAlbum:
            screen = &add<StripeAlbumUnlockScreen>(unlockSetup(), next->id);
            break;
        case Unlock::Kind::BallAlbum:
            screen = &add<BallAlbumUnlockScreen>(unlockSetup(), next->id);
            break;
    }
    armBack(*screen);
}

// Opens at once, past the queue. Its closing still goes through runQueue(), which shows what is
// waiting or ends the run.
void LevelTime::openFieldUnlock(int field) {
    armBack(add<FieldUnlockScreen>(unlockSetup(), field));
}

void LevelTime::armBack(UnlockScreen& screen) {
    sbloc_ = screen;
    // The screen has just been added, so the top layer, which its burst is given to use, is raised
    // again.
    top_.toFront();
    back_ = play::pressToAct(tracker_, screen.back, [this, &screen] {
        if (!screen.backReady()) return;
        // Cancelled first, so that a second press cannot close the screen twice. `sbloc_` must be
        // empty before close(), or runQueue() would stop at its first test and the next unlock
        // would not show.
        back_.cancel();
        sbloc_.reset();
        screen.close();
    });
}

// `press` is left unread because all buttons of this mode answer in the same way.
Subscription LevelTime::pressButton(Node& button, Press /*press*/, std::function<void()> action) {
    return play::pressToAct(tracker_, button, [&button, action = std::move(action)] {
        tween(button).to({.scale = 1}, 100ms);
        action();
    });
}

}  // namespace scenes
