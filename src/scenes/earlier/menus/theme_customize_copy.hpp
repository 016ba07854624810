#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "kit/arcade/arcade_ball.hpp"
#include "kit/earlier/value_slider.hpp"
#include "kit/scene.hpp"
#include "scenes/earlier/menus/color_panel.hpp"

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

    struct Entry {
        kit::Node* picture = nullptr;
        int id = 0;
        int mask1 = 0;
        int mask2 = 0;
    };

    /// What the one drag state moves.
    enum class Dragged { Nothing, Strip, Chooser };

    struct Drag {
        std::optional<engine::TouchId> finger;
        float downX = 0;
        float lastX = 0;
        bool started = false;
        float speed = 0;
        engine::Millis interval{};
        float lastStripX = 0;
        engine::Millis lastTime{};
    };

    /// How a button answers its touch.
    enum class Press { OnRelease, TwiceOnRelease, OnDown };

    struct TopButton {
        kit::Image* control = nullptr;
        /// Shown while its layer or panel is in use.
        kit::Image* on = nullptr;
    };

    // Build
    void buildStrips();
    void buildBallLayer();
    void buildTopBar();
    void buildPresentation();
    void buildChooser();
    void buildLineControls();
    TopButton topButton(std::string_view file, float x, Press press, std::function<void()> action);
    void button(engine::Node& control, Press press, std::function<void()> action,
                engine::Node* highlight = nullptr);

    // Strips and the drag they share with the chooser
    void attach(Dragged dragged);
    void onTouch(const engine::Touch& touch);
    void dragBy(float dx, engine::Millis time);
    void inertia();
    float stripX() const;
    void setStripX(float x);
    std::pair<float, float> ends() const;
    void snapStrip();
    void snapChooser();
    void makeCurrent(Strip& strip);
    void slideTopBar(bool shown);

    // Balls
    void openChooser();
    void closeChooser();
    void chooseBall();
    /// Takes the entry's picture out of the strip onto the screen.
    engine::Node* lift();
    void putBack(engine::Node& picture);
    void colourAlbumBall(engine::Node* lifted);
    void pitchAmbienceBall(engine::Node* lifted);
    void closeColours();
    void scaleEntries();
    void rebuildPitchBall();
    void rebuildPresentation(float x);

    // Lines
    void openLineControls();
    void closeLineControls();

    void store();
    void leave(const std::string& scene);

    std::array<int, 5> values_{1, 1, 1, 1, 1};
    /// The ball the chooser rests on, which the tick takes.
    Entry ball_{.id = 1};
    int pages_ = 0;
    std::array<Strip, 3> strips_;
    Strip* current_ = nullptr;
    Dragged dragged_ = Dragged::Nothing;
    Drag drag_;
    engine::Subscription screenTouch_;
    engine::Subscription inertia_;
    engine::Subscription fieldMask_;
    engine::Subscription spin_;
    engine::Tween snapping_;

    Group& total_g_;
    Group* gr4_ = nullptr;
    kit::Ball* pitchBall_ = nullptr;
    kit::Image* om_ = nullptr;
    kit::Image* om_t_ = nullptr;
    engine::Rect* linee_ = nullptr;
    Group* buttons_group_ = nullptr;
    /// Of the top bar's buttons: less than 1 on a narrow screen.
    float barScale_ = 1;

    Group* ballG_ = nullptr;
    Group* ballStrip_ = nullptr;
    kit::Image* select_ = nullptr;
    kit::Image* ballOn_ = nullptr;
    std::vector<Entry> entries_;
    engine::Subscription entryScaling_;

    kit::Image* back_ball_pres_ = nullptr;
    kit::Image* ball_pres_glow_ = nullptr;
    kit::PresentationBall* ball_pres_ = nullptr;
    kit::Image* tasto_ok_ = nullptr;
    bool okLive_ = false;
    /// The colours of the ball's three layers, and of the lines.
    std::array<Triple, 4> colours_;
    std::vector<ColorPanel*> ballPanels_;

    Group* linee_group_ = nullptr;
    kit::Image* lineBack_ = nullptr;
    /// The two pattern cards, each in a holder that sets its size.
    Group* mask1_button_ = nullptr;
    Group* mask2_button_ = nullptr;
    ColorPanel* linePanel_ = nullptr;

    bool leaving_ = false;
};

/// The first colours of the ball's three layers.
inline constexpr std::array<Triple, 3> kDefaultColours{
    {{255, 255, 255}, {25, 25, 25}, {255, 25, 25}}};

kit::BallColors colorsOf(const std::array<Triple, 4>& colours);

}  // namespace scenes
