#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/curtain.hpp"
#include "kit/level/presentation_balls.hpp"
#include "play/fixed_sounds.hpp"

namespace scenes {

/// Where a finger stands with a menu ball.
enum class BallTouch {
    /// A swipe that reaches its touch circle kicks it.
    Armed,
    /// A touch began on it.
    Touched,
    /// That touch stayed on it.
    Stayed,
};

/// A ball of a kick-a-ball menu and all that hangs on it.
struct KickBall {
    kit::MenuBall& ball;
    engine::Body& body;
    /// Its shade, over it, and its shadow on the ground.
    engine::Image& om;
    engine::Image& om_t;
    engine::Circle& circle;
    std::string scene;
    std::string sound;
    /// The flag or the title, and its shadow; the scene hangs them on after building the ball.
    engine::Node* text = nullptr;
    engine::Node* shadow = nullptr;
    BallTouch anim = BallTouch::Armed;
};

/// What the two kick-a-ball menus share: balls hanging still in a world without gravity, kicked
/// away by a swipe that reaches one, after which the scene leaves for the kicked ball's scene;
/// a back control that leads to "menu". Each scene keeps its own look, kick and flight.
class KickMenu : public kit::Scene {
public:
    KickMenu(Group& view, game::Game& game);
    ~KickMenu() override;

protected:
    struct BackLook {
        float size = 40;
        float x = 25;
        float yDest = 25;
        float startY = -25;
    };

    struct BallSetup {
        std::string kind;
        engine::Vec2 centre;
        std::string target;
        float circleRadius = 20;
        float bodyRadius = 15;
        float shadowDrop = 23;
    };

    /// Where the balls that are not kicked go, and their flags.
    struct Dismissal {
        /// Absent: the ball keeps its x.
        std::optional<float> parkedX;
        float parkedY = 0;
        /// Absent: the flag keeps its x.
        std::optional<float> flagX;
    };

    /// Where the back control and the balls go as the menu is left.
    struct Exits {
        /// At a kick: the back control's height, and the balls that were not kicked.
        float kickBackY = -20;
        Dismissal others;
        /// At the back control's release: whether it swells once more, where it goes and how
        /// fast, where every ball goes, and how long the menu waits before it leaves.
        bool backSwells = true;
        float backY = -20;
        engine::Millis backTime{100};
        Dismissal all;
        engine::Millis backDelay{200};
    };

    engine::Image& buildBack(const BackLook& look);
    /// The ball, its shade, ground shadow and touch circle, not yet in their layers.
    KickBall& buildBall(const BallSetup& setup);
    /// Gives each ball its body, fades the balls in and arms them, brings the flags and the back
    /// control in, slides the curtain away and starts following the finger.
    void open(const BackLook& back, const Exits& exits);

    /// Steps (3.) and (4.) of the frame update: the ball's scale and its flag's place.
    virtual void lookAt(KickBall& ball) = 0;
    /// The velocity of the kick that `touch` makes, before its bounds.
    virtual engine::Vec2 kickSpeed(const engine::Touch& touch) const = 0;
    virtual void launch(KickBall& ball, engine::Vec2 v, engine::Vec2 point) = 0;
    virtual void followBegan(const engine::Touch& /*touch*/) {}
    virtual void followMove(const engine::Touch& touch) = 0;
    /// Called as the scene leaves.
    virtual void stopExtras() {}

    /// Lets go of the back control if the point is outside its box.
    void checkPressed(engine::Vec2 point);
    /// The primed ball stays touched while the finger is on its square, and is armed again once
    /// the finger leaves it.
    void checkPrimed(engine::Vec2 point);
    /// The ball, its touch circle, shade and ground shadow, nearer or further away.
    static void scaleBall(KickBall& ball, float scale);
    void dismiss(KickBall& ball, const Dismissal& dismissal);
    /// Up, to the right and away.
    void shadowAway(engine::Node& shadow);
    /// Whether the frame update places the ball's flag: until a ball is kicked.
    bool flagsFollow(const KickBall& ball) const;
    /// The height of a flag that rests at `restY`: while the scene opens it drops there from above
    /// the screen, so that it lands where the frame update then holds it.
    float dropped(float restY) const;
    void leave(const std::string& target, engine::Millis delay);
    bool leaving() const { return background2.leaving(); }

    engine::Image& background;
    kit::Curtain& background2;
    engine::Image* back_button = nullptr;
    std::vector<KickBall> ball;
    play::FixedSounds sounds;

    bool kicked_ = false;
    /// The followed touch's last recorded place.
    engine::Vec2 recorded_;

private:
    bool admits(const engine::Touch& touch) const;
    void onBall(KickBall& ball, const engine::Touch& touch);
    void onBack(const engine::Touch& touch);
    void kick(KickBall& ball, const engine::Touch& touch);
    void backReleased();
    void follow(const engine::Touch& touch);
    void letGoBack();
    void update();
    void fly(KickBall& ball);

    Exits exits_;
    engine::Millis openedAt_{};
    bool backPressed_ = false;
    KickBall* primed_ = nullptr;
    engine::Subscription follower_;
    engine::Subscription frames_;
};

/// The speed of a kick, each component within its bounds, which are not even.
engine::Vec2 boundedKick(engine::Vec2 v);

/// The forces on a flying menu ball in a frame: the drag and the spin's pull, which grows as the
/// ball climbs above its home while it rises. None for a ball at rest.
struct FlightForces {
    engine::Vec2 drag;
    engine::Vec2 spin;
};
std::optional<FlightForces> flightForces(engine::Vec2 velocity, float spin, float climb);

}  // namespace scenes
