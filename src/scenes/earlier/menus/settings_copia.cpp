/*
 * Puts four balls on the screen, each with a looping flag and shadow, and turns a finger's drag
 * into a kick. followMove records the drag in steps and draws a streak for each; once a frame,
 * estimate divides the latest step by the frame's time. kickSpeed scales that speed and launch
 * hands it to the ball's body. The steps and the speed pass between these methods through step_,
 * recorded_ and speed_.
 */
#include "scenes/earlier/menus/settings_copia.hpp"

#include <array>
#include <cmath>

#include "play/rules.hpp"

namespace scenes {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;

struct FlagBall {
    std::string_view kind;
    Vec2 centre;
    std::string_view sheet;
    engine::Millis cycle;
    std::string_view target;
};

/// A step shorter than this draws nothing and moves nothing.
constexpr float kMinStep = 5;
constexpr float kTrailWidth = 15;
constexpr engine::Sheet kFlagShadow{"ambience/bandiera_ombra.png", 4, {132, 23}};

// On a 480 by 320 screen the first ball stands at (180, 240) and the second at (80, 220).
std::array<FlagBall, 4> flagBalls(float W, float H) {
    return {{
        {"time", {W / 2 - W / 8, H - H / 4}, "ambience/time_text.png", 700ms, "theme_customize"},
        {"arcade",
         {W / 2 - W / 3, H - H / 4 - H / 16},
         "ambience/arcade_text.png",
         650ms,
         "theme_select"},
        {"arcade",
         {W / 2 + W / 8, H - H / 4 - H / 16},
         "ambience/arcade_text.png",
         600ms,
         "level_arcade_points"},
        {"time",
         {W / 2 + W / 3, H - H / 4},
         "ambience/arcade_text.png",
         700ms,
         "level_time_points"},
    }};
}

// Frames count from 1, so a sheet of 4 plays 1, 2, 3, 4 and starts again.
engine::Sprite& playing(engine::Sprite& sprite, int frames, engine::Millis cycle) {
    engine::Sequence sequence{.duration = cycle, .loops = true};
    for (int frame = 1; frame <= frames; ++frame) sequence.frames.push_back(frame);
    sprite.play(sequence);
    return sprite;
}

}  // namespace

SettingsCopia::SettingsCopia(Group& view, game::Game& game) : KickMenu(view, game) {
    const BackLook back;
    buildBack(back);
    const auto setups = flagBalls(_W, _H);
    std::array<engine::Sprite*, 4> shadows{};
    // The shadows are added before any flag or ball, the second ball's first, yet each is kept
    // under its own ball's index for the loop below.
    for (const std::size_t i : {1, 0, 2, 3}) {
        auto& shadow = add<engine::Sprite>(kFlagShadow);
        shadow.setAnchor(0, 1);
        shadow.setAlpha(0);
        shadows.at(i) = &playing(shadow, kFlagShadow.frameCount, 800ms);
        tween(shadow).to({.alpha = 1}, 300ms);
    }
    for (std::size_t i = 0; i < setups.size(); ++i) {
        const FlagBall& setup = setups.at(i);
        auto& flag = add<engine::Sprite>(engine::Sheet{setup.sheet, 7, {80, 110}});
        playing(flag, 7, setup.cycle);
        KickBall& each = buildBall({.kind = std::string(setup.kind),
                                    .centre = setup.centre,
                                    .target = std::string(setup.target)});
        // lookAt dereferences both pointers once flagsFollow agrees, so they are set before its
        // first call.
        each.text = &flag;
        each.shadow = shadows.at(i);
        lookAt(each);
    }
    open(back, {.others = {.parkedY = -35, .flagX = 2 * _W},
                .all = {.parkedX = 2 * _W + 35, .parkedY = -35}});
    estimate_ = onFrame([this](engine::Frame frame) { estimate(frame.time); });
    // The first frame then measures its time from here and not from zero.
    lastFrame_ = runtime().now();
}

void SettingsCopia::lookAt(KickBall& each) {
    // Size follows height on the screen: with _H at 320, a ball at y 240 has scale 1 and one at y
    // 120 has 0.5. The offsets below shrink with it.
    const float s = each.ball.y() / (_H - _H / 4);
    scaleBall(each, s);
    if (!flagsFollow(each)) return;
    engine::Node& flag = *each.text;
    flag.setScale(s);
    flag.setPosition(each.ball.x() + 5 * s, dropped(each.ball.y() - 22 * s));
    each.shadow->setScale(s);
    // Measured from the flag, which must already be in its new place.
    each.shadow->setPosition(flag.x() - 40 * s, flag.y() + 55 * s);
}

Vec2 SettingsCopia::kickSpeed(const engine::Touch& /*touch*/) const {
    // Half a unit a millisecond gives a kick of 250.
    return speed_ * 500;
}

void SettingsCopia::launch(KickBall& kicked, Vec2 v, Vec2 point) {
    // A zero kick would leave the ball where it is, so it gets a small fixed push instead.
    if (v == Vec2{}) {
        kicked.body.setVelocity({-5, 20});
        return;
    }
    kicked.body.setVelocity(v * 0.75F);
    // A kick of 200 sets a velocity of 150 and adds a force of 50 at the touched point; off the
    // centre, that force also turns the ball.
    kicked.body.applyForce(v / 4, point);
}

void SettingsCopia::followMove(const engine::Touch& touch) {
    // Measured from the last recorded point, not the last event, so slow moves add up: steps of 2
    // units pass at the third, with 6. The floor makes 5.9 count as 5, which is still too short.
    const Vec2 step = touch.position - recorded_;
    const float d = std::floor(step.length());
    if (d <= kMinStep) return;
    checkPressed(touch.position);
    checkPrimed(touch.position);
    step_ = step;
    drawTrail(recorded_, touch.position, d);
    recorded_ = touch.position;
}

void SettingsCopia::drawTrail(Vec2 from, Vec2 to, float length) {
    // Above everything, the overlay included.
    Group& top = runtime().stage();
    const float heading = play::headingOf(to - from);
    engine::Image& cap = engine::at(
        kit::createImage(top, "ambience/line_7_fine.png", kTrailWidth, kTrailWidth), to.x, to.y);
    const Vec2 middle = (from + to) / 2;
    engine::Image& segment = engine::at(
        kit::createImage(top, "ambience/line_7.png", length, kTrailWidth), middle.x, middle.y);
    // The pieces hang on the stage and not in this scene's view, so each removes itself once it
    // has thinned out.
    for (engine::Image* piece : {&cap, &segment}) {
        piece->setRotation(heading);
        tween(*piece).to({.yScale = 0.1}, 200ms).thenRemove();
    }
}

void SettingsCopia::estimate(engine::Millis now) {
    const double dt = (now - lastFrame_).count();
    // A step of 8 units over a frame of 16 ms gives 0.5. Without elapsed time the former speed
    // stays, which avoids a division by zero.
    if (dt > 0) speed_ = step_ / static_cast<float>(dt);
    lastFrame_ = now;
}

}  // namespace scenes
