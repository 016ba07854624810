/*
 * Checks that a player could still go on from the game's present state, by playing it with a
 * finger of its own. First it waits out whatever blocks input and taps its way through cards and
 * popups until the screen layer is reached. Then it pans a map, if one is shown in full, and
 * swipes at a ball, if there is one. The order matters, as the later trials need a screen that
 * takes input. Each wait is bounded by game time, so a stuck game ends in a DeadEnd and not in an
 * endless loop.
 */
#include "monkey/dead_ends.hpp"

#include "kit/level/presentation_balls.hpp"
#include "kit/scene.hpp"
#include "monkey/sight.hpp"
#include "scenes/map/world_map.hpp"

namespace monkey {
namespace {

using namespace std::chrono_literals;
using engine::Millis;
using engine::Vec2;
using kit::Layer;

constexpr Millis kLongestWayOut = 60s;
constexpr Millis kLongestFlight = 60s;
/// Not one of the monkey's, so that a finger which the game failed to let go of stays in the way.
constexpr engine::TouchId kProbe = 99;

void require(bool holds, const char* complaint) {
    if (!holds) throw DeadEnd(complaint);
}

class Check {
public:
    Check(playtest::Session& session, const std::function<void()>& step)
        : session_(session), runtime_(session.runtime()), step_(step) {}

    void run() {
        reachScreenLayer();
        tryMap();
        tryBall();
    }

private:
    kit::Scene& scene() { return session_.scene<kit::Scene>(); }

    /// What keeps the player waiting; null when nothing does.
    const char* hindrance() {
        if (session_.dialog()) return "the dialogs never end";
        if (session_.activityShown()) return "the activity indicator stays";
        // This has to come before the checks below, which read the current scene.
        if (!runtime_.scenes().current()) return "no scene comes";
        if (session_.game().loading.alpha() > 0) return "the loading overlay stays";
        if (scene().levelT == Layer::Busy) return "the scene stays busy";
        if (scene().levelT == Layer::Screen && !scene().spiegazioni().empty()) {
            return "a card is out of reach";
        }
        return nullptr;
    }

    void comeToRest() {
        // One deadline covers the whole wait, so dialogs that follow each other without end also
        // run into it.
        const Millis deadline = runtime_.now() + kLongestWait;
        while (const char* complaint = hindrance()) {
            require(runtime_.now() < deadline, complaint);
            if (session_.dialog()) session_.answer(session_.dialog()->buttons.front());
            step_();
        }
        require(!scene().focusButton, "a control is held without a finger");
        require(!scene().touchEvent, "a finger that has lifted is still followed");
    }

    void reachScreenLayer() {
        const Millis deadline = runtime_.now() + kLongestWayOut;
        // A tap may start a transition or open a dialog, so the game has to come to rest again
        // before the layer is read.
        for (comeToRest(); scene().levelT != Layer::Screen; comeToRest()) {
            require(runtime_.now() < deadline, "a card or a popup does not go");
            if (scene().levelT == Layer::Tutorial) {
                tap(wholeScreen(runtime_).centre());
            } else if (const auto controls = controlsOnScreen(runtime_); !controls.empty()) {
                // Taking the control with the fewest taps keeps one that does nothing from being
                // chosen for ever.
                tap(leastTapped_.pick(controls));
            }
            step_();
        }
        require(scene().popups().empty(), "a popup lies over a screen that takes input");
    }

    void tap(Vec2 point) {
        session_.down(point, kProbe);
        session_.up(point, kProbe);
    }

    void tryMap() {
        for (const auto& child : scene().children()) {
            auto* const world = dynamic_cast<scenes::WorldMap*>(child.get());
            if (world && world->alpha() == 1) return tryPanning(world->mappa());
        }
    }

    void tryPanning(const engine::Node& map) {
        const Vec2 place = map.position();
        const float zoom = map.xScale();
        const Vec2 start = wholeScreen(runtime_).centre();
        session_.down(start, kProbe);
        // The first move may only take the finger off a marker.
        for (const float by : {70.0F, 140.0F}) session_.move(start + Vec2{by, 0}, kProbe);
        require(map.position() != place, "the map does not pan");
        // An earlier finger that the game still counts would make the probe a second one and could
        // change the scale.
        require(map.xScale() == zoom, "one finger pinches the map");
        session_.up(start + Vec2{140, 0}, kProbe);
    }

    void tryBall() {
        if (tryMenuBalls()) return;
        const Millis deadline = runtime_.now() + kLongestFlight;
        // Waits for a ball, but also stops when the physics does, since a level may end meanwhile
        // and then owes no ball.
        while (runtime_.physics().running() && !kickableBall(runtime_)) {
            require(runtime_.now() < deadline, "no ball comes that can be kicked");
            step_();
        }
        const kit::Ball* const ball = kickableBall(runtime_);
        // The steps above may have ended the level or raised a dialog, so there may be nothing
        // left to swipe at.
        if (!ball || scene().levelT != Layer::Screen || session_.dialog()) return;
        const Vec2 place = ball->position();
        session_.down({scene()._W / 4, scene()._H / 2}, kProbe);
        // One move carries the finger straight to the ball, and the kick has to register here,
        // before the lift.
        session_.move(place, kProbe);
        require(ball->bandSparato, "the swipe does not kick");
        session_.up(place, kProbe);
    }

    /// Balls that hang still until a swipe kicks one away; none comes. A tapped one may stay
    /// disarmed, so each is tried until one goes.
    bool tryMenuBalls() {
        std::vector<const kit::MenuBall*> balls;
        for (const auto& body : runtime_.physics().bodies()) {
            if (const auto* ball = dynamic_cast<const kit::MenuBall*>(&body->node())) {
                balls.push_back(ball);
            }
        }
        if (balls.empty()) return false;
        for (const kit::MenuBall* ball : balls) {
            const Vec2 place = ball->position();
            if (ball->alpha() < 1 || !wholeScreen(runtime_).contains(place)) continue;
            session_.down({scene()._W / 4, scene()._H / 2}, kProbe);
            session_.move(place, kProbe);
            session_.up(place, kProbe);
            if (ball->bandSparato) break;
        }
        // True even when no ball went: it tells the caller that there is no flight to wait for.
        return true;
    }

    playtest::Session& session_;
    engine::Runtime& runtime_;
    const std::function<void()>& step_;
    LeastTapped leastTapped_;
};

}  // namespace

void requireNoDeadEnd(playtest::Session& session, const std::function<void()>& step) {
    Check(session, step).run();
}

}  // namespace monkey
