/*
 * Takes the player from picking a ball to seeing it on the pitch. The chooser slides in over the
 * pages; the back only sends it away, while the tick lifts the resting ball out and stores its id.
 * A skin's ball then flies straight to the pitch, whereas an album ball first stops at a large
 * display with colour panels until the OK button is released. drag_ passes between the page strip
 * and the chooser's strip, and which of them it holds decides whether the back and the tick do
 * anything.
 */
#include <cmath>

#include "kit/level/presentation_balls.hpp"
#include "scenes/earlier/menus/theme_customize_copy.hpp"

namespace scenes {
namespace {

using namespace std::chrono_literals;
using namespace kit;

constexpr Millis kSlide = 200ms;
constexpr float kPresY = 137.5F;
/// Where the chooser's centre waits above the screen, and where the back sends it. The tick sends
/// it further up, as the editor was made; the next opening brings it down from there all the same.
constexpr float kChooserParked = -60;
constexpr float kChooserChosen = -75;

}  // namespace

// Everything waits off the left edge: the backing, 550 wide and centred at -300, ends at -25, and
// the glow, 230 wide at -115, ends at 0.
void ThemeCustomizeCopy::buildPresentation() {
    back_ball_pres_ =
        &at(createImage(*this, "ambience/back_pres_back.png", 550, 275), -300, kPresY);
    ball_pres_glow_ = &at(createImage(*this, "ambience/ball_glow.png", 230, 230), -115, 142.5F);
    ball_pres_glow_->setAlpha(0.5F);
    ball_pres_ = &creaPallinaPres2(*this, -115, kPresY, 2, 0, colorsOf(colours_));
    ball_pres_->setAlpha(0);
}

// The masks belong to the chosen ball, so the old display ball is replaced, not recoloured.
// Pointers to its layers must be taken after this call. The new one stays invisible until
// colourAlbumBall shows it.
void ThemeCustomizeCopy::rebuildPresentation(float x) {
    const BallChooser::Entry& ball = chooser_->resting();
    ball_pres_->remove();
    ball_pres_ = &creaPallinaPres2(*this, x, kPresY, ball.mask1, ball.mask2, colorsOf(colours_));
    ball_pres_->setAlpha(0);
    // Under the line controls, as the first one was.
    lineControls_->toFront();
}

void ThemeCustomizeCopy::openChooser() {
    drag_.detach();
    ballOn_->setAlpha(1);
    slideTopBar(false);
    chooser_->open();
    drag_.attach(chooser_->strip());
}

void ThemeCustomizeCopy::closeChooser() {
    if (!drag_.moves(chooser_->balls())) return;
    drag_.detach();
    drag_.stopGliding();
    chooser_->stopScaling();
    slideTopBar(true);
    chooser_->slideAway(kChooserParked).then([this] {
        ballOn_->setAlpha(0);
        drag_.attach(pageStrip());
    });
}

void ThemeCustomizeCopy::chooseBall() {
    // A tick while the chooser goes away is no second choice.
    if (!drag_.moves(chooser_->balls())) return;
    drag_.detach();
    drag_.stopGliding();
    drag_.stopSnapping();
    chooser_->stopScaling();
    // The ball leaves the chooser before the slide, so that it can travel on its own. It may be
    // null, which both branches below allow for, and otherwise it has to be put back.
    Node* lifted = chooser_->lift(*this);
    chooser_->slideAway(kChooserChosen).then([this, lifted] {
        ballOn_->setAlpha(0);
        const int id = chooser_->resting().id;
        values_[BallValue] = id;
        if (id > data::kLastSkin) {
            colourAlbumBall(lifted);
        } else {
            pitchAmbienceBall(lifted);
        }
    });
}

void ThemeCustomizeCopy::pitchAmbienceBall(engine::Node* lifted) {
    // Two thirds across and down: on a 480 by 320 screen that is (320, 213.3). closeColours aims
    // at the same point.
    const engine::Vec2 pitch{_W - _W / 3, _H - _H / 3};
    for (Node* faded :
         {static_cast<Node*>(pitchBall_), static_cast<Node*>(om_), static_cast<Node*>(om_t_)}) {
        tween(*faded).to({.alpha = 0}, kSlide);
    }
    slideTopBar(true);
    drag_.attach(pageStrip());
    if (lifted == nullptr) {
        rebuildPitchBall();
        return;
    }
    tween(*lifted).to({.x = pitch.x, .y = pitch.y, .scale = 0.3F}, kSlide).then([this, lifted] {
        rebuildPitchBall();
        chooser_->putBack(*lifted);
    });
}

void ThemeCustomizeCopy::colourAlbumBall(engine::Node* lifted) {
    // Each choice of an album ball starts again from the default colours; the fourth entry, the
    // lines' colour, is left alone.
    for (std::size_t k = 0; k < kDefaultColours.size(); ++k) colours_[k] = kDefaultColours[k];
    okLive_ = false;
    if (tasto_ok_ == nullptr) {
        tasto_ok_ = &createImage(*this, "ambience/tasto_select.png", 75, 75);
        buttons_.arm(*tasto_ok_, Press::OnRelease, [this] { closeColours(); });
    }
    tasto_ok_->setPosition(_W - 40, -40);
    const std::size_t panels = chooser_->resting().mask2 != 0 ? 3 : 2;
    // This has to come before the panels, since each of them is tied to a layer of the current
    // ball_pres_.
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
    // What the right-hand panel leaves free, less 10. The 550 wide backing rests at the left edge
    // if it fits; otherwise its right edge stops at room and its left part hangs off the screen.
    // Either way the ball is centred in the backing's right half: with room 370 the backing goes
    // to 95 and the ball to 232.5.
    const float room = _W - w - 10;
    const float ballX = room < 550 ? room - 137.5F : 412.5F;
    tween(*back_ball_pres_).to({.x = room < 550 ? room - 275 : 275}, kSlide);
    // The ball shrinks where it would reach down behind the panels.
    const float fit = std::min(1.0F, (restY - h / 2 - 5 - kPresY) / 100);
    // With a height of 320 and panels 100 high, restY is 265 and fit is (265 - 50 - 5 - 137.5) /
    // 100 = 0.725.
    tween(*ball_pres_glow_).to({.x = ballX, .scale = fit}, kSlide);
    tween(*ball_pres_).to({.x = ballX, .scale = fit}, kSlide);
    tween(*ballPanels_[0]).to({.x = w / 2, .y = restY}, kSlide);
    tween(*ballPanels_[1]).to({.x = _W - w / 2, .y = restY}, kSlide);
    tween(*tasto_ok_).to({.y = 40}, kSlide);
    // The OK button works only from here on, so the colours cannot be closed while the lifted ball
    // is still on its way.
    const auto show = [this] {
        ball_pres_->setAlpha(1);
        okLive_ = true;
    };
    if (lifted == nullptr) {
        show();
        return;
    }
    tween(*lifted).to({.x = ballX, .y = kPresY, .scale = 2}, kSlide).then([this, lifted, show] {
        chooser_->putBack(*lifted);
        show();
    });
}

void ThemeCustomizeCopy::closeColours() {
    // Taking the flag and clearing it in one step makes a second release during the slide do
    // nothing.
    if (!std::exchange(okLive_, false)) return;
    const engine::Vec2 pitch{_W - _W / 3, _H - _H / 3};
    // Once landed, the display ball goes back off the left edge at full size, because the next
    // rebuildPresentation starts from its x.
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
    // The panels remove themselves after sliding out, so their pointers are dropped now.
    ballPanels_.clear();
    tween(*tasto_ok_).to({.y = -40}, kSlide);
    slideTopBar(true);
    drag_.attach(pageStrip());
}

}  // namespace scenes
