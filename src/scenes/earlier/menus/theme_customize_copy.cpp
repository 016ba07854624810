#include "scenes/earlier/menus/theme_customize_copy.hpp"

#include <cmath>

#include <fmt/core.h>

#include "kit/level/presentation_balls.hpp"
#include "scenes/earlier/menus/ambience_layers.hpp"

namespace scenes {
namespace {

using namespace std::chrono_literals;
using namespace kit;

constexpr float kButton = 75;
constexpr float kBarHeight = 80;
constexpr Millis kSwell = 100ms;
constexpr Millis kSlide = 200ms;
constexpr Millis kStripSnap = 100ms;
/// How far a finger moves before a press becomes a drag: the root of 40.
constexpr float kDragStart2 = 40;

}  // namespace

kit::BallColors colorsOf(const std::array<Triple, 4>& colours) {
    kit::BallColors colors;
    for (std::size_t k = 0; k < colors.size(); ++k) {
        colors[k] = rgb(colours[k][0], colours[k][1], colours[k][2]);
    }
    return colors;
}

ThemeCustomizeCopy::ThemeCustomizeCopy(Group& view, game::Game& game)
    : Scene(view, game), total_g_(add<Group>()) {
    // The pitch ball's body is static and nothing else has one: the world may as well stand still.
    runtime().physics().pause();
    colours_ = {kDefaultColours[0], kDefaultColours[1], kDefaultColours[2], {255, 255, 255}};
    buildStrips();
    buildBallLayer();
    buildTopBar();
    buildChooser();
    buildPresentation();
    buildLineControls();
    game.loading.setAlpha(0);
    screenTouch_ = onScreenTouch([this](const engine::Touch& touch) { onTouch(touch); });
    makeCurrent(strips_[0]);
    Group& field = *strips_[1].group;
    fieldMask_ = onFrame([this, &field](const engine::Frame&) {
        // The pages slide under a field shape that stays where it is.
        field.moveMask({_W / 2 - field.x(), _H / 2});
    });
    spin_ = onFrame([this](const engine::Frame&) {
        ball_pres_->setRotation(ball_pres_->rotation() + 1);
        // The shading turns back, so that the light stays where it is.
        ball_pres_->om->setRotation(ball_pres_->om->rotation() - 1);
    });
}

void ThemeCustomizeCopy::buildStrips() {
    for (std::size_t s = 0; s < strips_.size(); ++s) {
        strips_[s].group = &total_g_.add<Group>();
        strips_[s].tar = static_cast<Value>(s);
    }
    for (const data::AmbienceEntry& row : game.db.ambiences()) {
        if (!row.sbloccato) continue;
        const float x = static_cast<float>(pages_++) * _W;
        game::fullScreenImage(strips_[0].group->add<Group>(), ambiencePicture("background", row.id))
            .parent()
            ->setX(x);
        game::fullScreenImage(strips_[1].group->add<Group>(), ambiencePicture("background", row.id))
            .parent()
            ->setX(x);
        Group& goal = strips_[2].group->add<Group>();
        game::fullScreenImage(goal, ambiencePicture("porta", row.id));
        game::fullScreenImage(goal, ambiencePicture("meta_porta", row.id));
        goal.setX(x);
        for (Strip& strip : strips_) {
            strip.ids.push_back(row.id);
            strip.anims.push_back(row.anim);
        }
    }
    strips_[1].group->setMask("ambience/campo_maschera.png", stretchOver({_W, _H}),
                              {_W / 2, _H / 2});
    auto& lines = total_g_.add<Rect>(_W, _H, rgb(255, 255, 200));
    lines.setPosition(_W / 2, _H / 2);
    lines.setMask("ambience/linee_campo_mask_1.png", stretchOver({_W, _H}));
    linee_ = &lines;
    // The goal is drawn over the lines.
    strips_[2].group->toFront();
}

void ThemeCustomizeCopy::buildBallLayer() {
    gr4_ = &total_g_.add<Group>();
    creaImmagineTrasparente(*gr4_);
    rebuildPitchBall();
}

void ThemeCustomizeCopy::rebuildPitchBall() {
    for (Node* old :
         {static_cast<Node*>(pitchBall_), static_cast<Node*>(om_), static_cast<Node*>(om_t_)}) {
        if (old != nullptr) old->remove();
    }
    const float x = _W - _W / 3;
    const float y = _H - _H / 3;
    om_t_ = &creaOmbraTerreno(*gr4_, x);
    const int id = values_[BallValue];
    BallKind kind = SkinBall{id};
    if (id >= data::kFirstAlbumBall) {
        kind = AlbumBallKind{ball_.mask1, ball_.mask2, colorsOf(colours_)};
    }
    pitchBall_ = &creaPallina(*gr4_, x, y, kind);
    pitchBall_->body.setType(engine::BodyType::Static);
    om_ = &creaOmbra(*gr4_, x, y);
}

void ThemeCustomizeCopy::buildTopBar() {
    buttons_group_ = &add<Group>();
    at(buttons_group_->add<Rect>(_W, kBarHeight, kClear), _W / 2, kBarHeight / 2);
    // Drawn for a screen 568 wide; on a narrower one the buttons close up so as not to overlap.
    barScale_ = std::min(1.0F, _W / 568);
    const float f = barScale_;
    topButton("tasto_back", 40 * f, Press::TwiceOnRelease, [this] { leave("settings"); });
    const std::array<std::pair<std::string_view, float>, 3> layers{
        {{"tasto_sfondo", _W / 2 - 160 * f},
         {"tasto_campo", _W / 2 - 80 * f},
         {"tasto_porta", _W / 2 + 80 * f}}};
    for (std::size_t s = 0; s < strips_.size(); ++s) {
        Strip& strip = strips_[s];
        strip.on = topButton(layers[s].first, layers[s].second, Press::OnRelease, [this, &strip] {
                       makeCurrent(strip);
                   }).on;
    }
    topButton("tasto_linee", _W / 2, Press::OnRelease, [this] { openLineControls(); });
    ballOn_ =
        topButton("tasto_ball", _W / 2 + 160 * f, Press::OnRelease, [this] { openChooser(); }).on;
    topButton("tasto_select", _W - 40 * f, Press::OnDown, [this] { store(); });
}

ThemeCustomizeCopy::TopButton ThemeCustomizeCopy::topButton(std::string_view file, float x,
                                                            Press press,
                                                            std::function<void()> action) {
    Group& bar = *buttons_group_;
    const auto place = [&](const std::string& name) -> Image& {
        const float side = kButton * barScale_;
        return at(createImage(bar, name, side, side), x, kBarHeight / 2);
    };
    Image& control = place(fmt::format("ambience/{}.png", file));
    Image* on = nullptr;
    // Only the back and the tick have no highlight.
    if (press == Press::OnRelease) on = &hidden(place(fmt::format("ambience/{}_on.png", file)));
    button(control, press, std::move(action), on);
    return {&control, on};
}

void ThemeCustomizeCopy::button(engine::Node& control, Press press, std::function<void()> action,
                                engine::Node* highlight) {
    auto finger = std::make_shared<std::optional<engine::TouchId>>();
    const auto swell = [&control, highlight](float scale) {
        if (highlight != nullptr) tween(*highlight).to({.scale = scale}, kSwell);
        return tween(control).to({.scale = scale}, kSwell);
    };
    control.onTouch([this, &control, press, finger, swell, action](const engine::Touch& touch) {
        if (leaving_) return;
        if (touch.began()) {
            if (press == Press::OnDown) {
                swell(1.2F).to({.scale = 1}, kSwell).then(action);
                return;
            }
            *finger = touch.id;
            runtime().touches().setFocus(control, touch.id);
            swell(1.2F);
            return;
        }
        if (*finger != touch.id || touch.moved()) return;
        finger->reset();
        runtime().touches().releaseFocus(touch.id);
        if (touch.phase == engine::Touch::Phase::Cancelled) {
            swell(1);
        } else if (press == Press::TwiceOnRelease) {
            swell(1.2F).to({.scale = 1}, kSwell).then(action);
        } else {
            swell(1).then(action);
        }
    });
}

void ThemeCustomizeCopy::makeCurrent(Strip& strip) {
    attach(Dragged::Nothing);
    if (current_ != nullptr && current_->on != nullptr) current_->on->setAlpha(0);
    current_ = &strip;
    if (strip.on != nullptr) strip.on->setAlpha(1);
    attach(Dragged::Strip);
}

void ThemeCustomizeCopy::slideTopBar(bool shown) {
    tween(*buttons_group_).to({.y = shown ? 0 : -kBarHeight}, kSlide);
}

void ThemeCustomizeCopy::attach(Dragged dragged) {
    dragged_ = dragged;
    drag_ = {};
}

void ThemeCustomizeCopy::onTouch(const engine::Touch& touch) {
    if (dragged_ == Dragged::Nothing || leaving_) return;
    if (touch.began()) {
        if (drag_.finger) return;
        const engine::Vec2 p = touch.position;
        const bool onChooser = p.x > 70 && p.x < _W - 70 && p.y < 110;
        if (dragged_ == Dragged::Strip ? p.y <= kBarHeight : !onChooser) return;
        drag_ = {.finger = touch.id,
                 .downX = p.x,
                 .lastX = p.x,
                 .lastStripX = stripX(),
                 .lastTime = touch.time};
        inertia_.cancel();
        snapping_.cancel();
        if (dragged_ == Dragged::Strip) {
            slideTopBar(false);
        } else {
            tween(*select_).to({.x = _W + 40}, kSlide);
        }
        return;
    }
    if (drag_.finger != touch.id) return;
    if (touch.moved()) {
        const float dx = touch.position.x - drag_.lastX;
        const float fromDown = touch.position.x - drag_.downX;
        if (!drag_.started && fromDown * fromDown > kDragStart2) drag_.started = true;
        if (drag_.started) {
            dragBy(dx, touch.time);
            drag_.lastX = touch.position.x;
        }
        return;
    }
    drag_.finger.reset();
    // A finger the platform took away leaves no speed behind.
    if (touch.phase == engine::Touch::Phase::Cancelled) drag_.speed = 0;
    inertia_ = onFrame([this](const engine::Frame&) { inertia(); });
}

float ThemeCustomizeCopy::stripX() const {
    return dragged_ == Dragged::Chooser ? ballStrip_->x() : current_->group->x();
}

void ThemeCustomizeCopy::setStripX(float x) {
    (dragged_ == Dragged::Chooser ? ballStrip_ : current_->group)->setX(x);
}

std::pair<float, float> ThemeCustomizeCopy::ends() const {
    if (dragged_ == Dragged::Chooser) {
        const auto count = static_cast<float>(entries_.size());
        return {_W / 2 + 50 - 100 * count, _W / 2 - 50};
    }
    return {-static_cast<float>(pages_ - 1) * _W, 0};
}

void ThemeCustomizeCopy::dragBy(float dx, engine::Millis time) {
    const float x = stripX();
    const auto [last, first] = ends();
    const bool outwards = (x > first && dx > 0) || (x < last && dx < 0);
    setStripX(x + (outwards ? dx / (_W / 80) : dx));
    // Two moves in one instant would divide by nothing.
    const engine::Millis dt = std::max(time - drag_.lastTime, engine::Millis(1));
    drag_.speed = (stripX() - drag_.lastStripX) / static_cast<float>(dt.count());
    drag_.interval = dt;
    drag_.lastStripX = stripX();
    drag_.lastTime = time;
}

void ThemeCustomizeCopy::inertia() {
    if (drag_.interval == engine::Millis(0)) {
        drag_.speed = 0;
    } else if (drag_.speed * drag_.speed < 0.4F) {
        drag_.speed = 0;
    } else {
        const auto [last, first] = ends();
        const float x = stripX();
        float friction = drag_.speed * drag_.speed < 2 ? 0.8F : 0.98F;
        if (x > first || x < last) friction = 0.5F;
        setStripX(x + drag_.speed * static_cast<float>(drag_.interval.count()));
        drag_.speed *= friction;
    }
    if (drag_.speed == 0 && !drag_.finger) {
        inertia_.cancel();
        if (dragged_ == Dragged::Chooser) {
            snapChooser();
        } else {
            snapStrip();
        }
    }
}

void ThemeCustomizeCopy::snapStrip() {
    Strip& strip = *current_;
    const float x = strip.group->x();
    int page = 0;
    if (x <= -static_cast<float>(pages_ - 1) * _W) {
        page = pages_ - 1;
    } else if (x <= 0) {
        page = static_cast<int>(std::floor((_W / 2 - x) / _W));
    }
    page = std::clamp(page, 0, std::max(pages_ - 1, 0));
    if (pages_ > 0) {
        const auto p = static_cast<std::size_t>(page);
        values_[strip.tar] = strip.ids[p];
        if (strip.tar == Porta) values_[Anim] = strip.anims[p] ? 1 : 0;
    }
    snapping_ =
        tween(*strip.group).to({.x = -static_cast<float>(page) * _W}, kStripSnap).then([this] {
            slideTopBar(true);
        });
}

void ThemeCustomizeCopy::store() {
    if (leaving_) return;
    const data::Ambience ambience{.background = values_[Background],
                                  .campo = values_[Campo],
                                  .porta = values_[Porta],
                                  .anim = values_[Anim] != 0,
                                  .ball = values_[BallValue]};
    std::array<data::MaskColor, 3> masks;
    for (std::size_t k = 0; k < masks.size(); ++k) {
        const Triple& c = colours_[k];
        masks[k] = {c[0], c[1], c[2]};
    }
    // A missing row stores nothing; the scene leaves all the same.
    (void)game.db.setAmbienceInUse(ambience);
    (void)game.db.setMaskColors(masks);
    leave("menu");
}

void ThemeCustomizeCopy::leave(const std::string& scene) {
    if (std::exchange(leaving_, true)) return;
    attach(Dragged::Nothing);
    inertia_.cancel();
    entryScaling_.cancel();
    fieldMask_.cancel();
    spin_.cancel();
    tween(game.loading).to({.alpha = 1}, 800ms).wait(300ms).then([this, scene] {
        runtime().physics().pause();
        runtime().scenes().change(scene);
    });
}

}  // namespace scenes
