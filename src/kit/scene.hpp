#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "game/game.hpp"
#include "kit/base.hpp"

namespace kit {

class PopUp;
class TutorialOverlay;

/// Which controls may act now.
enum class Layer {
    /// None: a press is being acted on, or something is on the move.
    Busy = 0,
    Screen = 1,
    Popup = 2,
    Tutorial = 4,
};

/// How a control differs from the usual one.
struct PressOptions {
    /// The release leaves `levelT` as it is, for an action that is over at once.
    bool keepsLayer = false;
    bool clicks = true;
    /// Hears the press begin (true) and end (false), wherever it ends.
    std::function<void(bool held)> onHold;
    /// Shows the control pressed or released, in place of the swelling.
    std::function<void(bool pressed)> show;
    /// Sees each event of the press, and tells whether it still is one.
    std::function<bool(const Touch&)> admits;
};

/// What every scene is. It alone decides who gets the player's input: a control that starts
/// something sets `levelT` to Busy, and the end of that something sets the next layer.
class Scene : public Group {
public:
    Scene(Group& view, game::Game& game);

    game::Game& game;
    /// The size of the screen.
    const float _W;
    const float _H;
    /// As it was when the scene was built.
    const data::Language language;

    Layer levelT = Layer::Screen;
    /// The control or list that a finger holds. No other acts meanwhile.
    Ref<Node> focusButton;
    /// The finger that a kicking scene follows.
    std::optional<TouchId> touchEvent;
    /// The effects switch.
    bool sound;

    /// Plays on a free channel when effects are on.
    void playEffect(std::string_view file, float volume = 1);
    void click() { playEffect("click.mp3"); }
    void woosh() { playEffect("woosh.mp3"); }

    /// Makes a node a button of this layer. It swells while held; a release inside makes the scene
    /// Busy, clicks and runs the action, which must see to the next layer. It is a
    /// button for good: hide it, or change the layer, to put it out of use.
    void pressable(Node& control, Layer layer, std::function<void()> action,
                   PressOptions options = {});

    /// The back key runs `action` at the Screen layer, making the scene Busy first, and closes the
    /// popup in front at the Popup layer.
    Subscription onBackKey(std::function<void()> action);

    /// Runs `action` as soon as the scene or one of its popups takes input, which may be now.
    void whenIdle(std::function<void()> action);

    // Popups

    using PopupBuilder = std::function<PopUp&()>;

    /// Sends the open popups away, then builds the new one and brings it in.
    void openPopup(PopupBuilder build, std::function<void()> onArrived = {});
    /// Brings back the popup now on top, or frees the screen.
    void controlloPopup();
    /// Bottom first.
    const std::vector<Ref<PopUp>>& popups();

    // Tutorial cards

    /// Queues an empty card for the caller to fill; the screen's controls wait from now on.
    TutorialOverlay& creaNewSpiegazione(int base_id);
    /// Shows the first card of the queue, or frees the screen.
    void controlloSpiegazioni();
    const std::deque<Ref<TutorialOverlay>>& spiegazioni();

private:
    void bringIn(PopUp& popup, std::function<void()> onArrived);
    void forgetTouches();

    std::vector<Ref<PopUp>> popups_;
    std::deque<Ref<TutorialOverlay>> spiegazioni_;
};

/// The usual way to show a press: the control grows by a tenth, or to `swollen`.
std::function<void(bool pressed)> swellWhenPressed(Node& control, float swollen = 1.1F);

/// Whether a point of the screen lies on a control, leaving out the swelling of a press.
bool isInside(const Node& control, Vec2 point);

}  // namespace kit
