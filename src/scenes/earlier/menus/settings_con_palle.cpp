/*
 * Sets up a kick menu of four titled balls and supplies the look, kick speed and launch that the
 * base class asks for. The constructor makes shadows, titles and balls in turn, joins them, and
 * only then opens the menu. From then on the base's frame update calls lookAt, which scales each
 * ball by its height and bobs its title, while finger moves are recorded for kickSpeed to measure
 * from.
 */
#include "scenes/earlier/menus/settings_con_palle.hpp"

#include <array>

#include "kit/earlier/ball_title.hpp"

namespace scenes {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;

struct TitledBall {
    std::string_view kind;
    Vec2 centre;
    std::string_view title;
    std::string_view target;
};

// Positions are fractions of the screen: at 480 by 320 the first ball hangs at (180, 240) and the
// other three at y 220. A target the game does not define leads to "menu".
std::array<TitledBall, 4> titledBalls(float W, float H) {
    return {{
        {"option", {W / 2 - W / 8, H - H / 4}, "CUSTOMIZE THEME", "theme_customize"},
        {"option", {W / 2 - W / 3, H - H / 4 - H / 16}, "NON ENTRARE", "theme_select"},
        {"openfeint", {W / 2 + W / 6, H - H / 4 - H / 16}, "NON ENTRARE", "openfeint"},
        {"game_center", {W / 2 + W / 3, H - H / 4 - H / 16}, "NON ENTRARE", "openfeint"},
    }};
}

constexpr play::TrailStyle kStreaks{.grow = 300ms,
                                    .scale = 1,
                                    .fadeAfter = 300ms,
                                    .fade = 300ms,
                                    .fadeXScale = 0.3F,
                                    .fadeYScale = 0.2F,
                                    .fading = engine::linear};

float tabletDrop(const game::Game& game) {
    return game.runtime.device().model == "iPad" ? 50 : 0;
}

}  // namespace

// `startY` reads `o`, so the class must declare `o` before `back_`, as members are initialised in
// declaration order.
SettingsConPalle::SettingsConPalle(Group& view, game::Game& game)
    : KickMenu(view, game),
      o(tabletDrop(game)),
      back_{.size = 50, .x = 30, .yDest = 30, .startY = -30 - o} {
    buildBack(back_);
    strGroup_ = &add<Group>();
    kit::creaImmagineTrasparente(*strGroup_);
    const auto setups = titledBalls(_W, _H);
    std::array<engine::Image*, 4> shadows{};
    for (std::size_t i = 0; i < setups.size(); ++i) {
        // The size of 1 by 1 is provisional, since the real one depends on the width of a title
        // not yet made.
        auto& shadow = engine::at(kit::createImage(*this, "ambience/ball_title_om.png", 1, 1),
                                  setups.at(i).centre.x + 5, setups.at(i).centre.y + 17.5F);
        shadow.setAlpha(0.75F);
        shadow.setRotation(4);
        shadows.at(i) = &shadow;
    }
    std::array<kit::TextObject*, 4> titles{};
    // Later children are drawn over earlier ones, so where titles overlap, 0 covers 1 and 2 covers
    // 3.
    for (const std::size_t i : {1, 0, 3, 2}) {
        const TitledBall& setup = setups.at(i);
        titles.at(i) = &engine::at(kit::creaTitoloBall(*this, std::string(setup.title)),
                                   setup.centre.x + 5, -_H / 2);
        shadows.at(i)->setSize(titles.at(i)->width(), titles.at(i)->width() / 5);
    }
    for (std::size_t i = 0; i < setups.size(); ++i) {
        const TitledBall& setup = setups.at(i);
        // The first ball stands nearest, so its shadow falls further below it.
        const float drop = i == 0 ? 23.0F * 70 / 47 : 23;
        KickBall& each = buildBall({.kind = std::string(setup.kind),
                                    .centre = setup.centre,
                                    .target = std::string(setup.target),
                                    .circleRadius = 35,
                                    .bodyRadius = 20,
                                    .shadowDrop = drop});
        each.text = titles.at(i);
        each.shadow = shadows.at(i);
        // Places the title and its shadow before the first frame, and so must follow the two
        // assignments above.
        lookAt(each);
    }
    // Its balls all sink below the screen, and its back control leaves at once, without a pulse.
    const Dismissal away{.parkedX = 2 * _W + 35, .parkedY = _H + 35};
    open(back_, {.kickBackY = -25 - o,
                 .others = away,
                 .backSwells = false,
                 .backY = back_.yDest - 150,
                 .backTime = 50ms,
                 .all = away,
                 .backDelay = 0ms});
    trail_.emplace(*this, *strGroup_, kStreaks);
}

// `mov` swings between about 0 and 12 in steps of 0.2, roughly 60 frames each way.
void SettingsConPalle::bob(kit::MenuBall& image) {
    image.mov += image.bandFlut ? -0.2F : 0.2F;
    if (image.mov > 12) {
        image.bandFlut = true;
    } else if (image.mov < 0) {
        image.bandFlut = false;
    }
}

void SettingsConPalle::lookAt(KickBall& each) {
    kit::MenuBall& image = each.ball;
    bob(image);
    // Balls lower on the screen look nearer: with `_H` 320, y 240 gives 1.2 and y 220 gives 1.1. A
    // kicked ball therefore shrinks as it rises.
    const float s = 1.2F * image.y() / (_H - _H / 4);
    scaleBall(each, s);
    if (!flagsFollow(each)) return;
    const float s2 = s / 0.94F;
    each.text->setScale(s2);
    each.text->setPosition(image.x() + 20 * s2, dropped(image.y() - 70 * s2 * 20 / 19 + image.mov));
    engine::Node& shadow = *each.shadow;
    // The shadow swells as the title sinks: the last factor goes from 1/3 at `mov` 0 to 1 at 12.
    const float yScale = 0.8F * s2 * (image.mov + 6) / 18;
    shadow.setScale(1.3F * yScale, yScale);
    // Subtracting half the scaled width holds the shadow's right side nearly still while it
    // swells, so the scale must be set first.
    shadow.setPosition(image.x() + 70 * s2 - shadow.scaledWidth() / 2, image.y() - 10 + image.mov);
}

// Ten units over a time difference of 20 give a speed of 750, which launch then halves to 375.
Vec2 SettingsConPalle::kickSpeed(const engine::Touch& touch) const {
    // Two events may carry the same time.
    const double dt = std::max((touch.time - recordedAt_).count(), 1.0);
    return (touch.position - recorded_) * static_cast<float>(1500 / dt);
}

void SettingsConPalle::launch(KickBall& kicked, Vec2 v, Vec2 point) {
    kicked.body.setVelocity(v / 2);
    // The push acts where the finger is, so off centre it can also turn the ball, and fly turns
    // that spin into a force.
    if (v != Vec2{}) kicked.body.applyForce(v / 2, point);
}

void SettingsConPalle::followMove(const engine::Touch& touch) {
    checkPressed(touch.position);
    // A touched ball that the finger leaves is armed again, or it could never be kicked.
    checkPrimed(touch.position);
    // Recorded on every move, so that a kick measures only the last stretch of the swipe and not
    // the way from where it began.
    record(touch);
}

void SettingsConPalle::record(const engine::Touch& touch) {
    recorded_ = touch.position;
    recordedAt_ = touch.time;
}

// `trail_` is filled at the end of the constructor, so the menu must not leave before then. The
// trail stops before the group it was given is removed.
void SettingsConPalle::stopExtras() {
    trail_->stop();
    strGroup_->remove();
}

}  // namespace scenes
