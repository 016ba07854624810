/*
 * Sets up a time game from its TimeMode and runs what surrounds the play: the clock, the pause,
 * the choice buttons and the way out to another scene. playing_ is the shared gate: startClock and
 * resumeGame set it, while pausaGame and cambiaScena clear it and cut the play's subscriptions.
 * The pause panel and the end screen both keep their button subscriptions in panelButtons_, so
 * clearing that list disarms whichever is shown. The clock only counts here; running out does not
 * end the game, which waits for the ball to leave.
 */
#include "scenes/earlier/time/time_game.hpp"

#include "engine/runtime.hpp"
#include "kit/arcade/seconds_image.hpp"
#include "play/effects.hpp"

namespace scenes {
namespace {

using namespace kit;

// Called while TimeGame is still being built, so it may use only what the Scene base already
// holds, such as game.
BallKind ballOf(const Scene& scene, const TimeMode& mode, const data::Ambience& ambience) {
    if (!mode.ambienceBall) return SkinBall{};
    return ballKindOf(scene.game.db, ambience.ball);
}

/// The time modes fly a ball as the arcades do but for three things: the spin alone curves it, the
/// air leaves the spin as it is, and a kicked ball that stops outside the goal is taken away
/// wherever it stops, so that the next one comes while the clock runs.
play::ArcadeFlight flightOf(const TimeMode& mode) {
    return {.ringTurnsPerHit = 0,
            .ambienceDrag = true,
            .first = mode.firstTarget,
            .served = mode.target,
            .ringAlpha = 0.6F,
            .curve = play::SwipeCurve{},
            .spinFades = false,
            .sinksOnlyLow = false};
}

}  // namespace

TimeGame::PausedWorld::PausedWorld(engine::Runtime& runtime) {
    runtime.physics().start();
    runtime.physics().pause();
}

// The initialisers run in the header's order, which matters twice. world_ comes first so that
// physics exists before the ball's body, and mode_ comes before the members that read it, since
// the mode parameter has been moved from by then. record_ keeps the record as it stood at the
// start, and the end compares the score with that copy.
TimeGame::TimeGame(Group& view, game::Game& game, TimeMode mode)
    : Scene(view, game),
      world_(runtime()),
      mode_(std::move(mode)),
      sounds_(*this),
      ambience_(game.db.ambienceInUse()),
      record_(game.db.record(mode_.record)),
      errorPeriod_(drawErrorPeriod(runtime().random())),
      goalBack_(*this, ambience_, mode_.goal),
      shadowed_(*this, mode_.firstBall, ballOf(*this, mode_, ambience_)),
      ball_(shadowed_.ball),
      inPlay_(*this, ball_, flightOf(mode_)),
      goalFront_(*this, goalBack_, ambience_, sounds_.file("rimbalzo_terra")),
      hud_(add<TimeHud>(mode_.hud, 0, record_,
                        mode_.record == data::RecordRow::TimePoints
                            ? std::optional(game.db.total(data::TotalRow::BestShot))
                            : std::nullopt)),
      pausa_(createImage(*this, "ambience/tasto_pausa.png", mode_.pauseSize, mode_.pauseSize)),
      fischio_back_(
          hidden(at(createImage(*this, "ambience/fischio_back.png", 200, 200), _W / 2, _H / 2))),
      fischio_(at(createImage(*this, "fischietto.png", 100, 70), _W + 50, _H / 2)),
      tracker_(*this),
      pauseGroup_(*this, tracker_, sounds_, mode_.backdrop, mode_.switchesAct),
      fineGroup_(add<TimeEndGroup>(mode_.end)),
      top_(add<Group>()),
      exit_(*this) {
    game.stopThemeSong();
    for (const char* stem : {"rete", "rimbalzo_terra", "rimbalzo_traversa", "fischio",
                             "fischio_finale", "beep", "effetto_crash", "explosion"}) {
        sounds_.preload(stem);
    }
    fischio_back_.setScale(0.7F);
    // Half the button plus a margin of 2. A button of 40 gives 22: waiting, it sits wholly outside
    // the corner at (W + 22, -22); otherwise it stands at (W - 22, 22), 2 clear of both edges.
    const float half = mode_.pauseSize / 2 + 2;
    pausa_.setPosition(mode_.pauseWaits ? Vec2{_W + half, -half} : Vec2{_W - half, half});
    ball_.body.setVelocity(mode_.firstVelocity);
    inPlay_.showRing();
}

void TimeGame::startClock() {
    playing_ = true;
    timer_ = every(1000ms, [this] { tickTimer(); });
    pauseButton_ = pressButton(pausa_, Press::Control, [this] { pausaGame(true); });
}

void TimeGame::tickTimer() {
    // The timer runs as long as the game, so that seconds won back at 0 run down again.
    if (clock_.out()) return;
    clock_.tick();
    hud_.showClock(clock_);
}

// Only displays the change: the caller must already have applied it to clock_, or the HUD would
// show the old time.
void TimeGame::showSeconds(int value, Vec2 place) {
    play::floatUp(createSecPiuMenoImage(top_, value, 2), place);
    hud_.showClock(clock_);
}

void TimeGame::throwStars(const FeatStars& feat, Vec2 centre, Size spread) {
    creaFuochi(top_,
               {.riseLow = feat.riseLow,
                .riseHigh = feat.riseHigh,
                .sound = sounds_.file("explosion"),
                .centre = centre,
                .spread = spread},
               feat.stars);
}

void TimeGame::pausaGame(bool panel) {
    // The exchange makes stopping true only for the call that really ends play, so a repeated
    // pause neither stops the timer twice nor moves the HUD further away.
    const bool stopping = std::exchange(playing_, false);
    if (stopping) {
        runtime().physics().pause();
        timer_.pause();
        detachPlay();
        if (mode_.hudLeavesOnPause) {
            tween(hud_).to({.x = -_W / 2}, 300ms);
            tween(pausa_).to({.x = pausa_.x() + 100, .y = pausa_.y() - 100}, 300ms);
        }
    }
    // Beneath an unlock screen a mode's panel may come in unarmed, even once the game is over.
    const bool unarmed = !panel && mode_.panelUnderUnlock && (stopping || over_);
    // With panel true, the panel opens only if play was on. With panel false, it opens only in a
    // mode with panelUnderUnlock, and then also for a game already over; other modes just stop.
    if ((panel && stopping) || unarmed) openPausePanel(mode_.backdrop.alpha, panel);
}

void TimeGame::openPausePanel(float dimmed, bool armed) {
    // Buttons are armed from the callback given to open. An unarmed panel stays without listeners
    // until fineSbloc arms it.
    pauseGroup_.open(dimmed, [this, armed] {
        if (armed) armPausePanel();
    });
}

void TimeGame::armPausePanel() {
    if (exit_.leaving()) return;
    for (PanelButton* button : pauseGroup_.buttons()) {
        panelButtons_.push_back(pressButton(button->node, Press::Choice, [this, button] {
            // One press decides; the others are out of use at once.
            if (panelButtons_.empty()) return;
            panelButtons_.clear();
            if (button == &pauseGroup_.resume) {
                resumeGame();
            } else {
                cambiaScena(button == &pauseGroup_.menu ? "menu" : mode_.retryScene);
            }
        }));
    }
    pauseGroup_.toggles.listen();
}

void TimeGame::resumeGame() {
    panelButtons_.clear();
    pauseGroup_.close();
    if (mode_.hudLeavesOnPause) {
        tween(hud_).to({.x = 0}, 300ms);
        tween(pausa_).to({.x = pausa_.x() - 100, .y = pausa_.y() + 100}, 300ms);
    }
    // detachPlay cancelled the frame, touch and contact handlers as well as the pause button.
    // attachPlay restores the first three only, so the button has to be subscribed again here.
    playing_ = true;
    runtime().physics().start();
    timer_.resume();
    attachPlay();
    pauseButton_ = pressButton(pausa_, Press::Control, [this] { pausaGame(true); });
}

void TimeGame::fineSbloc() {
    // fineBandTran_ is set when the field was won at the end of the game. Otherwise the unlock
    // came during play: the panel is either already lying beneath, needing only its buttons, or
    // has yet to open.
    if (fineBandTran_) {
        offerWayOut();
    } else if (mode_.panelUnderUnlock) {
        armPausePanel();
    } else {
        openPausePanel(mode_.dimmedAfterUnlock, true);
    }
}

void TimeGame::offerWayOut() {
    tween(fineGroup_.background3).to({.x = _W / 2}, 150ms);
    for (PanelButton* button : {&fineGroup_.menu, &fineGroup_.retry}) {
        // Each button becomes pressable only once its slide is over. The scene may have been left
        // during those 200 ms, hence the check before subscribing.
        tween(button->node).to({.x = button->rest.x}, 200ms).then([this, button] {
            if (exit_.leaving()) return;
            panelButtons_.push_back(pressButton(button->node, Press::Choice, [this, button] {
                if (panelButtons_.empty()) return;
                panelButtons_.clear();
                cambiaScena(button == &fineGroup_.menu ? "menu" : mode_.retryScene);
            }));
        });
    }
}

void TimeGame::cambiaScena(const std::string& target) {
    // When leave refuses, nothing here is touched. Once it accepts, every input of play and panels
    // is cut so that nothing can act on a scene on its way out.
    if (!exit_.leave(target)) return;
    playing_ = false;
    detachPlay();
    panelButtons_.clear();
    pauseGroup_.toggles.stopListening();
    tracker_.stop();
}

}  // namespace scenes
