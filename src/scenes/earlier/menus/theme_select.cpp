#include "scenes/earlier/menus/theme_select.hpp"

#include <cmath>

#include <fmt/core.h>

#include "kit/arcade/arcade_ball.hpp"
#include "scenes/earlier/menus/leave_under_loading.hpp"
#include "scenes/earlier/menus/strip_drag.hpp"

namespace scenes {
namespace {

using namespace std::chrono_literals;
using namespace kit;

constexpr float kSelectSize = 40;
constexpr engine::Millis kSnap = 200ms;
constexpr engine::Millis kSwell = 100ms;

Image& picture(Group& page, std::string_view stem, int id) {
    return game::fullScreenImage(page, fmt::format("ambience/{}_{}.png", stem, id));
}

}  // namespace

ThemeSelect::ThemeSelect(Group& view, game::Game& game)
    : Scene(view, game), total_g_(add<Group>()) {
    // Its balls stand still: nothing here needs the world to run.
    runtime().physics().pause();
    bool choosable = false;
    for (const data::AmbienceEntry& row : game.db.ambiences()) {
        buildPage(row);
        choosable = choosable || row.sbloccato;
    }
    if (!choosable) offerWayBack();
    game.loading.setAlpha(0);
    screenTouch_ = onScreenTouch([this](const engine::Touch& touch) { onStrip(touch); });
}

void ThemeSelect::offerWayBack() {
    // Choosing is the way out; with nothing to choose the player would be shut in.
    Image& back = at(createImage(*this, "tasto_back.png", kSelectSize, kSelectSize), 25, 25);
    const auto goBack = [this] {
        if (!leaving_) leave("menu");
    };
    pressable(back, Layer::Screen, goBack, {.clicks = false});
    backKey_ = onBackKey(goBack);
}

void ThemeSelect::buildPage(const data::AmbienceEntry& row) {
    Group& page = total_g_.add<Group>();
    picture(page, "background", row.id);
    picture(page, "campo", row.id);
    picture(page, "porta", row.id);
    const float ballX = _W - _W / 3;
    creaOmbraTerreno(page, ballX);
    Ball& ball = creaPallina(page, ballX, _H - _H / 3, ballKindOf(game.db, row.ball));
    ball.body.setType(engine::BodyType::Static);
    creaOmbra(page, ballX, _H - _H / 3);
    picture(page, "meta_porta", row.id);
    if (row.sbloccato) {
        armSelect(at(createImage(page, "tasto_select.png", kSelectSize, kSelectSize), _W - 25, 25),
                  {row.id, row.anim});
    } else {
        at(createImage(page, "black2.png", _W, _H), _W / 2, _H / 2).setAlpha(0.5F);
        at(createImage(page, "back_count.png", _W - _W / 20, _H - _H / 3), _W / 2, _H / 2);
        at(createImage(page, "lock.png", 180, 216), _W / 5, _H / 2).setScale(0.6F);
    }
    // Side by side in table order, which is that of the ids: a damaged id leaves no gap, and puts
    // no page where the strip never goes.
    page.setPosition(static_cast<float>(pages_) * _W, 0);
    ++pages_;
}

void ThemeSelect::armSelect(Image& select, Choice choice) {
    select.onTouch([this, &select, choice](const engine::Touch& touch) {
        if (!touch.began() || pressed_ != nullptr || leaving_) return;
        pressed_ = &select;
        pressedChoice_ = choice;
        // The strip follows the finger that holds the button, whichever drove it before, so
        // that its release reaches the button.
        driver_ = touch.id;
        dragging_ = false;
        scalingTo_ = 1;
        scaleSelect(1.1F);
    });
}

void ThemeSelect::onStrip(const engine::Touch& touch) {
    if (driver_ && *driver_ != touch.id) return;
    if (touch.began()) {
        driver_ = touch.id;
        lastX_ = touch.position.x;
        snap_.cancel();
    } else if (touch.moved()) {
        const float dx = touch.position.x - lastX_;
        if (!dragging_ && dx * dx > kDragStart2) dragging_ = true;
        if (dragging_) {
            dragBy(dx);
            lastX_ = touch.position.x;
        }
    }
    if (pressed_ != nullptr) onSelect(touch);
    if (touch.lifted()) {
        // A fling's size and speed are measured nowhere, so every release snaps at once.
        snap();
        driver_.reset();
        dragging_ = false;
    }
}

void ThemeSelect::dragBy(float dx) {
    const float last = -_W * (static_cast<float>(pages_) - 1);
    const StripStep step = stepStrip(total_g_.x(), dx, 0, last, _W);
    bandFine_ = step.resisted;
    total_g_.setX(step.x);
}

void ThemeSelect::onSelect(const engine::Touch& touch) {
    const engine::Vec2 p = touch.position;
    const float half = kSelectSize / 2;
    const bool inside = std::abs(p.x - (_W - 25)) <= half && std::abs(p.y - 25) <= half;
    if (touch.moved()) {
        scaleSelect(inside ? 1.1F : 1);
    } else if (touch.lifted()) {
        if (inside) {
            choose(pressedChoice_);
        } else {
            scaleSelect(1);
        }
        pressed_ = nullptr;
    }
}

void ThemeSelect::scaleSelect(float scale) {
    if (scale == scalingTo_) return;
    scalingTo_ = scale;
    scaling_.cancel();
    scaling_ = engine::tween(*pressed_).to({.scale = scale}, kSwell);
}

void ThemeSelect::snap() {
    const float x = total_g_.x();
    const float last = -_W * (static_cast<float>(pages_) - 1);
    float target = 0;
    if (x <= last) {
        target = last;
    } else if (x < 0) {
        target = -_W * std::round(-x / _W);
    }
    snap_.cancel();
    snap_ = engine::tween(total_g_).to({.x = target}, kSnap);
}

void ThemeSelect::choose(Choice choice) {
    data::Ambience ambience = game.db.ambienceInUse();
    ambience.background = choice.id;
    ambience.campo = choice.id;
    ambience.porta = choice.id;
    ambience.ball = choice.id;
    ambience.anim = choice.anim;
    // A missing row stores nothing; the scene leaves all the same.
    (void)game.db.setAmbienceInUse(ambience);
    leave("menu");
}

void ThemeSelect::leave(const std::string& scene) {
    leaving_ = true;
    screenTouch_.cancel();
    leaveUnderLoading(*this, scene);
}

}  // namespace scenes
