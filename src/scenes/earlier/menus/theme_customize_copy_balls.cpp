#include <cmath>

#include "kit/level/presentation_balls.hpp"
#include "scenes/earlier/menus/ambience_layers.hpp"
#include "scenes/earlier/menus/theme_customize_copy.hpp"

namespace scenes {
namespace {

using namespace std::chrono_literals;
using namespace kit;

constexpr Millis kSlide = 200ms;
constexpr Millis kShort = 100ms;
constexpr float kBand = 120;
constexpr float kEntryGap = 100;
constexpr float kPresY = 137.5F;

}  // namespace

void ThemeCustomizeCopy::buildPresentation() {
    back_ball_pres_ =
        &at(createImage(*this, "ambience/back_pres_back.png", 550, 275), -300, kPresY);
    ball_pres_glow_ = &at(createImage(*this, "ambience/ball_glow.png", 230, 230), -115, 142.5F);
    ball_pres_glow_->setAlpha(0.5F);
    ball_pres_ = &creaPallinaPres2(*this, -115, kPresY, 2, 0, colorsOf(colours_));
    ball_pres_->setAlpha(0);
}

void ThemeCustomizeCopy::rebuildPresentation(float x) {
    ball_pres_->remove();
    ball_pres_ = &creaPallinaPres2(*this, x, kPresY, ball_.mask1, ball_.mask2, colorsOf(colours_));
    ball_pres_->setAlpha(0);
    // Under the line controls, as the first one was.
    linee_group_->toFront();
}

void ThemeCustomizeCopy::buildChooser() {
    // Laid from its top-left corner, so that a button sliding out does not move it.
    ballG_ = &add<Group>();
    ballG_->setY(-kBand);
    Group& band = *ballG_;
    at(createImage(band, "ambience/black2.png", _W, kBand), _W / 2, kBand / 2).setAlpha(0.8F);
    at(createImage(band, "ambience/white.png", _W, kBand), _W / 2, kBand / 2).setAlpha(0.1F);
    select_ = &at(createImage(band, "ambience/tasto_select.png", 75, 75), _W - 40, 60);
    Image& back = at(createImage(band, "ambience/tasto_back.png", 75, 75), 40, 60);
    Group& window = band.add<Group>();
    // It ends at the two buttons' inner edges, so that the balls fade out before they reach them.
    const float windowWidth = _W - 2 * (40 + 75.0F / 2);
    window.setMask("ambience/balls_mask.png", engine::Vec2{windowWidth / 660, 1.1F}, {_W / 2, 55});
    ballStrip_ = &window.add<Group>();
    ballStrip_->setX(_W / 2 - 50);
    const auto addEntry = [this](Node& picture, int id, int mask1, int mask2) {
        const auto i = static_cast<float>(entries_.size() + 1);
        picture.setPosition(50 + kEntryGap * (i - 1), 55);
        if (i > 1) picture.setScale(0.8F / i);
        entries_.push_back({&picture, id, mask1, mask2});
    };
    for (const data::AmbienceEntry& row : game.db.ambiences()) {
        if (!row.sbloccato) continue;
        addEntry(createImage(*ballStrip_, ambiencePicture("ball", row.id), 80, 80), row.id, 0, 0);
    }
    for (const data::AlbumBall& row : game.db.albumBalls()) {
        if (!row.sbloccato) continue;
        addEntry(creaPallinaPres(*ballStrip_, 0, 0, row.mask1, row.mask2, colorsOf(colours_)),
                 row.id, row.mask1, row.mask2);
    }
    auto& slot = at(band.add<Rect>(110, 110, kClear), _W / 2, 60);
    slot.setStroke(3, rgb(180, 180, 180, 180));
    button(*select_, Press::OnRelease, [this] { chooseBall(); });
    button(back, Press::OnRelease, [this] { closeChooser(); });
}

void ThemeCustomizeCopy::openChooser() {
    attach(Dragged::Nothing);
    ballOn_->setAlpha(1);
    slideTopBar(false);
    tween(*ballG_).to({.y = 55 - kBand / 2}, kSlide);
    attach(Dragged::Chooser);
    entryScaling_ = onFrame([this](const engine::Frame&) { scaleEntries(); });
}

void ThemeCustomizeCopy::scaleEntries() {
    for (const Entry& entry : entries_) {
        const float distance = std::abs(entry.picture->screenCentre().x - _W / 2);
        entry.picture->setScale(distance <= 0 ? 1 : std::clamp(50 / distance, 0.3F, 1.0F));
    }
}

void ThemeCustomizeCopy::closeChooser() {
    if (dragged_ != Dragged::Chooser) return;
    attach(Dragged::Nothing);
    inertia_.cancel();
    entryScaling_.cancel();
    slideTopBar(true);
    tween(*ballG_).to({.y = -60 - kBand / 2}, kSlide).then([this] {
        ballOn_->setAlpha(0);
        attach(Dragged::Strip);
    });
}

void ThemeCustomizeCopy::snapChooser() {
    const float x = ballStrip_->x();
    const auto count = static_cast<float>(entries_.size());
    const float first = _W / 2 - 50;
    const float last = first - kEntryGap * (count - 1);
    float target = 0;
    std::size_t entry = 0;
    Millis time = kShort;
    float selectX = _W - 40;
    if (x > first) {
        target = first;
        time = kSlide;
        selectX = _W - 30;
    } else if (x <= last) {
        target = last;
        entry = entries_.empty() ? 0 : entries_.size() - 1;
        selectX = _W - 30;
    } else {
        const float i = std::floor((_W / 2 - x) / kEntryGap);
        target = first - kEntryGap * i;
        entry = static_cast<std::size_t>(i);
    }
    if (entry < entries_.size()) ball_ = entries_[entry];
    snapping_ = tween(*ballStrip_).to({.x = target}, time);
    tween(*select_).to({.x = selectX}, x > first ? kShort : kSlide);
}

engine::Node* ThemeCustomizeCopy::lift() {
    const auto found = std::ranges::find(entries_, ball_.id, &Entry::id);
    if (found == entries_.end()) return nullptr;
    Node& picture = *found->picture;
    const float x = picture.screenCentre().x;
    insert(picture);
    picture.setPosition(x, 50);
    picture.setScale(1);
    return &picture;
}

void ThemeCustomizeCopy::putBack(engine::Node& picture) {
    const auto found = std::ranges::find(entries_, &picture, &Entry::picture);
    const auto i = static_cast<float>(found - entries_.begin());
    ballStrip_->insert(picture);
    picture.setPosition(50 + kEntryGap * i, 55);
    picture.setScale(1);
}

void ThemeCustomizeCopy::chooseBall() {
    // A tick while the chooser goes away is no second choice.
    if (dragged_ != Dragged::Chooser) return;
    attach(Dragged::Nothing);
    inertia_.cancel();
    snapping_.cancel();
    entryScaling_.cancel();
    Node* lifted = lift();
    tween(*ballG_).to({.y = -75 - kBand / 2}, kSlide).then([this, lifted] {
        ballOn_->setAlpha(0);
        values_[BallValue] = ball_.id;
        if (ball_.id > data::kLastSkin) {
            colourAlbumBall(lifted);
        } else {
            pitchAmbienceBall(lifted);
        }
    });
}

void ThemeCustomizeCopy::pitchAmbienceBall(engine::Node* lifted) {
    const engine::Vec2 pitch{_W - _W / 3, _H - _H / 3};
    for (Node* faded :
         {static_cast<Node*>(pitchBall_), static_cast<Node*>(om_), static_cast<Node*>(om_t_)}) {
        tween(*faded).to({.alpha = 0}, kSlide);
    }
    slideTopBar(true);
    attach(Dragged::Strip);
    if (lifted == nullptr) {
        rebuildPitchBall();
        return;
    }
    tween(*lifted).to({.x = pitch.x, .y = pitch.y, .scale = 0.3F}, kSlide).then([this, lifted] {
        rebuildPitchBall();
        putBack(*lifted);
    });
}

void ThemeCustomizeCopy::colourAlbumBall(engine::Node* lifted) {
    for (std::size_t k = 0; k < kDefaultColours.size(); ++k) colours_[k] = kDefaultColours[k];
    okLive_ = false;
    if (tasto_ok_ == nullptr) {
        tasto_ok_ = &createImage(*this, "ambience/tasto_select.png", 75, 75);
        button(*tasto_ok_, Press::OnRelease, [this] { closeColours(); });
    }
    tasto_ok_->setPosition(_W - 40, -40);
    const std::size_t panels = ball_.mask2 != 0 ? 3 : 2;
    rebuildPresentation(ball_pres_->x());
    for (std::size_t k = 0; k < panels; ++k) {
        auto& panel = add<ColorPanel>(static_cast<int>(k + 1), colours_[k], *ball_pres_->layers[k]);
        panel.setPosition(_W / 2, -panel.scaledHeight() / 2 - 5);
        ballPanels_.push_back(&panel);
    }
    const float w = ballPanels_[0]->scaledWidth();
    const float h = ballPanels_[0]->scaledHeight();
    const float restY = _H - 5 - h / 2;
    if (panels == 3) tween(*ballPanels_[2]).to({.x = _W - w / 2, .y = _H - 1.5F * h - 5}, kSlide);
    const float room = _W - w - 10;
    const float ballX = room < 550 ? room - 137.5F : 412.5F;
    tween(*back_ball_pres_).to({.x = room < 550 ? room - 275 : 275}, kSlide);
    // The ball shrinks where it would reach down behind the panels.
    const float fit = std::min(1.0F, (restY - h / 2 - 5 - kPresY) / 100);
    tween(*ball_pres_glow_).to({.x = ballX, .scale = fit}, kSlide);
    tween(*ball_pres_).to({.x = ballX, .scale = fit}, kSlide);
    tween(*ballPanels_[0]).to({.x = w / 2, .y = restY}, kSlide);
    tween(*ballPanels_[1]).to({.x = _W - w / 2, .y = restY}, kSlide);
    tween(*tasto_ok_).to({.y = 40}, kSlide);
    const auto show = [this] {
        ball_pres_->setAlpha(1);
        okLive_ = true;
    };
    if (lifted == nullptr) {
        show();
        return;
    }
    tween(*lifted).to({.x = ballX, .y = kPresY, .scale = 2}, kSlide).then([this, lifted, show] {
        putBack(*lifted);
        show();
    });
}

void ThemeCustomizeCopy::closeColours() {
    if (!std::exchange(okLive_, false)) return;
    const engine::Vec2 pitch{_W - _W / 3, _H - _H / 3};
    tween(*ball_pres_).to({.x = pitch.x, .y = pitch.y, .scale = 0.2F}, kSlide).then([this] {
        ball_pres_->setPosition(-137.5F, kPresY);
        ball_pres_->setScale(1);
        rebuildPitchBall();
    });
    tween(*ball_pres_glow_).to({.x = -137.5F, .scale = 1}, kSlide);
    tween(*back_ball_pres_).to({.x = -275}, kSlide);
    for (ColorPanel* panel : ballPanels_) {
        tween(*panel).to({.y = _H + panel->scaledHeight()}, kSlide).thenRemove();
    }
    ballPanels_.clear();
    tween(*tasto_ok_).to({.y = -40}, kSlide);
    slideTopBar(true);
    attach(Dragged::Strip);
}

}  // namespace scenes
