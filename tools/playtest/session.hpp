#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "game/game.hpp"
#include "platform/graphics/bitmap.hpp"
#include "platform/graphics/renderer.hpp"
#include "playtest/look.hpp"
#include "playtest/options.hpp"
#include "startup/scene_entry.hpp"

namespace startup {
class App;
}

namespace playtest {

struct HeadlessPlatform;

inline constexpr engine::TouchId kFirstFinger = 1;

using startup::LoadingFields;

/// One run of the real game on a virtual clock, without a window or a speaker. What cannot be
/// carried out throws. Several sessions can live side by side.
class Session {
public:
    explicit Session(const Options& options);
    /// Without the exit event, as if the game were killed.
    ~Session();

    /// Runs the nearest whole number of steps; requests are answered before each.
    void wait(engine::Millis time);
    /// Runs steps until `done`, and tells whether that came about within the limit.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& done,
                                 engine::Millis limit = engine::Millis(10'000));
    /// While held, the steps run and the requests wait, as on a slow network.
    void holdAnswers(bool held) { answersHeld_ = held; }
    /// Cuts the splash short and builds a scene.
    void enter(const std::string& scene, const LoadingFields& fields = {});

    // One event each, at the present time. While a dialog is open the game hears none.
    void down(engine::Vec2 point, engine::TouchId finger = kFirstFinger);
    void move(engine::Vec2 point, engine::TouchId finger = kFirstFinger);
    void up(engine::Vec2 point, engine::TouchId finger = kFirstFinger);
    void cancel(engine::Vec2 point, engine::TouchId finger = kFirstFinger);

    /// Down, 50 ms, up.
    void tap(engine::Vec2 point);
    /// Taps the frontmost text or picture of exactly that name.
    void tapText(std::string_view text);
    void tapImage(std::string_view file);
    /// Down, a move after every step at an even speed, up.
    void flick(engine::Vec2 from, engine::Vec2 to, engine::Millis duration);
    /// Press and release.
    void key(engine::Key key);
    void system(engine::SystemEvent event);
    /// Presses the open dialog's button of that label, or else enters the text and confirms.
    void answer(const std::string& text);

    /// With the sounds and the calls since the last `look`.
    Look look();
    /// Without them, which are left for the next `look`. Looking changes nothing: what a test or
    /// the platform did from outside takes effect with the next input or step.
    Look glance();
    /// Null when none is open.
    const engine::Dialog* dialog() const;
    bool activityShown() const;
    /// Draws a frame to its last pixel. Only the first one starts a renderer.
    void draw();
    /// Draws frames until every picture is sharp, and returns the last.
    platform::Bitmap screen();
    void shot(const std::filesystem::path& file) { screen().savePng(file); }

    game::Game& game();
    engine::Runtime& runtime() { return game().runtime; }
    /// The present scene; throws std::bad_cast when it is not of that class.
    template <class Scene>
    Scene& scene() {
        return dynamic_cast<Scene&>(currentScene());
    }
    const std::set<std::string>& missingAssets() const;
    /// All zero before the first frame.
    platform::RenderStats renderStats() const;
    /// The size of the decoded effects; zero without `mixSounds`.
    std::size_t soundBytes() const;

private:
    struct Display;

    void step();
    void touch(engine::Touch::Phase phase, engine::Vec2 point, engine::TouchId finger);
    /// Comes before and after every input: a dialog that has opened takes the fingers from the
    /// game.
    void settle();
    void paint(engine::Painter& painter);
    engine::Group& currentScene();

    Options options_;
    std::unique_ptr<HeadlessPlatform> platform_;
    std::unique_ptr<startup::App> app_;
    std::unique_ptr<Display> display_;
    std::map<engine::TouchId, engine::Vec2> fingers_;
    bool answersHeld_ = false;
};

}  // namespace playtest
