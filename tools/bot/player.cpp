/*
 * Plays levels through taps and swipes, as a hand would. For one objective, tryFor repeats whole
 * plays; each play loops until the physics stop, clearing cards, waiting, or handing a reachable
 * ball to playBall. That one asks the plan for an intent, looks again every 50 ms until
 * chooseFlick finds the moment good enough, and swipes with the errors of its skill.
 */
#include "bot/player.hpp"

#include <stdexcept>

#include "scenes/level/brasilia.hpp"

namespace bot {
namespace {

using engine::kStep;

constexpr Vec2 kEmptySky{20, 100};
constexpr Millis kBetweenLooks = 50ms;
/// Over this time the bot comes to accept any chance at all.
constexpr Millis kPatience = 1s;
/// Long enough for the glove and the bull's-eye to go all the way round.
constexpr Millis kLongestWait = 4s;
/// A play that lasts longer is stuck.
constexpr Millis kLongestPlay = 1h;

Vec2 placeAfter(const kit::Ball& ball, Millis time) {
    return ball.position() + ball.body.velocity() * static_cast<float>(time / 1s);
}

// Within 200 ms the ball will have left on the left, or be moving right beyond the front of the
// goal.
bool aboutToBeLost(const kit::Ball& ball, const Pitch& pitch) {
    const float x = placeAfter(ball, 200ms).x;
    return x < 0 || (x > pitch.goal.left && x > ball.x());
}

bool nothingMoves(const kit::Ball& ball, const Pitch& pitch) {
    return !pitch.glove && !pitch.eye && ball.body.velocity().length() < 20;
}

}  // namespace

Player::Player(playtest::Session& session, const Skill& skill, std::uint64_t seed)
    : session_(session), skill_(skill), random_(seed) {}

// Reads the level anew in each round, since a play may have changed its record. An objective that
// is already met costs no play, and the count of plays becomes the plan's failures.
Attempt Player::tryFor(int level, std::size_t slot, int mostPlays) {
    for (int plays = 0;; ++plays) {
        const data::Livello stored = session_.game().db.get_livello(level).value();
        const data::Objective objective = stored.objectives().at(slot);
        const Attempt attempt{objective, data::objectiveValue(stored, objective.type), plays};
        if (attempt.earned() || plays >= mostPlays) return attempt;
        play(stored, {objective, stored.type, plays, skill_.plainShotsOnly});
    }
}

void Player::play(const data::Livello& level, const Plan& plan) {
    session_.enter("brasilia",
                   {.id = level.id, .aiuto = false, .last_stars = data::calcolaStelle(level)});
    session_.tap(kEmptySky);
    if (!session_.waitUntil([this] { return playing(); })) {
        throw std::runtime_error(level.nome + " does not start");
    }
    // Measured on the session's own clock, not on the wall's.
    const Millis deadline = session_.runtime().now() + kLongestPlay;
    while (playing()) {
        if (session_.runtime().now() > deadline) {
            throw std::runtime_error(level.nome + " does not end");
        }
        if (cardShown()) {
            session_.tap(kEmptySky);
        } else if (ballInReach()) {
            playBall(plan);
        } else {
            session_.wait(kStep);
        }
    }
}

void Player::playBall(const Plan& plan) {
    session_.wait(skill_.reaction);
    // The ball may go, a card may appear or the play may end during any wait, so all three are
    // checked before each look. Leaving without a swipe hands control back to the loop in play.
    for (Millis waited{}; playing() && !cardShown() && ballInReach(); waited += kBetweenLooks) {
        const data::Results& tally = session_.scene<scenes::Brasilia>().tally();
        const Intent intent = plan.intentFor(seeBall(session_.runtime()), tally);
        if (const auto flick = chooseFlick(intent, waited)) return swipe(*flick);
        session_.wait(kBetweenLooks);
    }
}

/// Nothing while a better moment may come.
std::optional<Vec2> Player::chooseFlick(Intent intent, Millis waited) {
    const kit::Ball& ball = seeBall(session_.runtime());
    Pitch pitch = seePitch(session_.runtime());
    // Has to come before nowOrNever is worked out, so that such a hand does not wait for a glove
    // that it ignores.
    if (skill_.plainShotsOnly) pitch.glove.reset();
    // The swipe takes one step, so aim from where the ball will be by then.
    const Vec2 place = placeAfter(ball, kStep);
    const bool nowOrNever =
        waited > kLongestWait || aboutToBeLost(ball, pitch) || nothingMoves(ball, pitch);

    if (const auto aim = takeAim(pitch, place, intent, skill_)) {
        // The bar falls evenly with time: a chance above 0.8 is needed at once, above 0.4 after
        // 500 ms, and from 1 s on any chance will do.
        const bool goodEnough = aim->chance > 0.8 * (1 - waited / kPatience);
        return goodEnough || nowOrNever ? std::optional(aim->flick) : std::nullopt;
    }
    if (!nowOrNever) return std::nullopt;
    // The intent has no workable kick and time is up, so the ball is put to some other use rather
    // than lost. If these fail too, the last resort sends it up and to the left, away from the
    // goal.
    for (const Intent second : {ball.band_err ? Intent::Away : Intent::Goal, Intent::Crossbar}) {
        if (const auto aim = takeAim(pitch, place, second, skill_)) return aim->flick;
    }
    return Vec2{-600, -600};
}

/// Two events a step apart, on a line through the ball's centre so that it gets no spin.
void Player::swipe(Vec2 flick) {
    // Drawn in a statement of its own, because C++ leaves the order of evaluating arguments open,
    // and a seed should give the same swipe everywhere.
    const float inAngle = stray();
    // The flick is a velocity, and this is the way that the finger covers in one step.
    const Vec2 stride = mishit(flick, skill_, inAngle, stray()) * kStepSeconds;
    const Vec2 along = stride / stride.length();
    const Vec2 beside = Vec2{-along.y, along.x} * (stray() * skill_.placeError);
    const Millis lateness = skill_.timingError * stray();
    // A late hand aims at where the ball was that much earlier. The offset runs across the stride,
    // so a misplaced swipe passes beside the centre.
    const Vec2 end = placeAfter(seeBall(session_.runtime()), kStep - lateness) + beside;
    // A finger that lands on the pause button presses it.
    const Box pauseButton = Box::around({session_.runtime().screen().width - 30, 30}, {60, 60});
    // Without the swipe the ball stays as it is, and the loop in play comes back to it with fresh
    // errors.
    if (!pauseButton.contains(end - stride)) session_.flick(end - stride, end, kStep);
}

bool Player::playing() {
    return session_.runtime().physics().running();
}

bool Player::cardShown() {
    return session_.scene<kit::Scene>().levelT != kit::Layer::Screen;
}

bool Player::ballInReach() {
    const kit::Ball& ball = seeBall(session_.runtime());
    const auto [width, height] = session_.runtime().screen();
    const bool ringed = !ball.bandSparato && !ball.sensor_band && ball.alpha() > 0;
    return ringed && Box{0, 0, width, height}.contains(ball.position());
}

// Approximates a normal deviate: twelve uniform draws from 0 to 1 have a mean sum of 6 and a
// variance of 12 / 12 = 1. The result stays within 6 of 0.
float Player::stray() {
    float sum = 0;
    for (int draw = 0; draw < 12; ++draw) sum += random_.fraction();
    return sum - 6;
}

}  // namespace bot
