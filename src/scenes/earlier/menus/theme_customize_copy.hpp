#pragma once

#include <array>
#include <functional>
#include <vector>

#include "kit/arcade/arcade_ball.hpp"
#include "kit/scene.hpp"
#include "scenes/earlier/menus/ball_chooser.hpp"
#include "scenes/earlier/menus/color_panel.hpp"
#include "scenes/earlier/menus/line_controls.hpp"
#include "scenes/earlier/menus/strip_drag.hpp"
#include "scenes/earlier/menus/swell_buttons.hpp"

namespace scenes {

/// The older ambience editor: background, field and goal are each a strip of full-screen pages,
/// one an unlocked ambience, dragged until the wanted one rests on the screen. A ball chooser,
/// with colour panels for an album ball, and line controls sit above. The tick stores the
/// ambience in use and the ball's colours.
class ThemeCustomizeCopy : public kit::Scene {
public:
    ThemeCustomizeCopy(Group& view, game::Game& game);

private:
    /// The indices of the values stored.
    enum Value { Background = 0, Campo, Porta, BallValue, Anim };

    struct Strip {
        Group* group = nullptr;
        /// The ambience of each page.
        std::vector<int> ids;
        std::vector<bool> anims;
        Value tar = Background;
        kit::Image* on = nullptr;
    };

    // Pitch and top bar
    void buildStrips();
    void buildBallLayer();
    void buildTopBar();
    /// A button of the bar and its highlight, which only the back and the tick lack.
    kit::Image* topButton(std::string_view file, float x, Press press,
                          std::function<void()> action);
    void makeCurrent(Strip& strip);
    /// The current page strip, as the drag takes it.
    StripDrag::Strip pageStrip();
    engine::Tween snapStrip();
    void slideTopBar(bool shown);
    void rebuildPitchBall();

    // Balls
    void buildPresentation();
    void rebuildPresentation(float x);
    void openChooser();
    void closeChooser();
    void chooseBall();
    void colourAlbumBall(engine::Node* lifted);
    void pitchAmbienceBall(engine::Node* lifted);
    void closeColours();

    void openLineControls();
    void store();
    void leave(const std::string& scene);

    bool leaving_ = false;
    const SwellButtons buttons_{leaving_};
    std::array<int, 5> values_{1, 1, 1, 1, 1};
    int pages_ = 0;
    std::array<Strip, 3> strips_;
    Strip* current_ = nullptr;
    StripDrag drag_;
    engine::Subscription fieldMask_;
    engine::Subscription spin_;

    Group& total_g_;
    Group* gr4_ = nullptr;
    kit::Ball* pitchBall_ = nullptr;
    kit::Image* om_ = nullptr;
    kit::Image* om_t_ = nullptr;
    engine::Rect* linee_ = nullptr;
    Group* buttons_group_ = nullptr;
    /// Of the top bar's buttons: less than 1 on a narrow screen.
    float barScale_ = 1;
    kit::Image* ballOn_ = nullptr;
    BallChooser* chooser_ = nullptr;

    kit::Image* back_ball_pres_ = nullptr;
    kit::Image* ball_pres_glow_ = nullptr;
    kit::PresentationBall* ball_pres_ = nullptr;
    kit::Image* tasto_ok_ = nullptr;
    bool okLive_ = false;
    /// The colours of the ball's three layers, and of the lines.
    std::array<Triple, 4> colours_;
    std::vector<ColorPanel*> ballPanels_;
    LineControls* lineControls_ = nullptr;
};

/// The first colours of the ball's three layers.
inline constexpr std::array<Triple, 3> kDefaultColours{
    {{255, 255, 255}, {25, 25, 25}, {255, 25, 25}}};

kit::BallColors colorsOf(const std::array<Triple, 4>& colours);

}  // namespace scenes
