/*
 * Runs the game on headless services and plays it as a person would, one engine step at a time.
 * Input goes through settle, then dispatch, then settle again, so that the runtime is settled on
 * both sides of it. While a dialog is open it has the screen to itself: touches and keys are
 * dropped, and settle cancels the fingers that were down. Time moves in step, which wait,
 * waitUntil, tap and flick are built on.
 */
#include "playtest/session.hpp"

#include <stdexcept>

#include <fmt/core.h>

#include "platform/desktop/activity_indicator.hpp"
#include "platform/desktop/dialog_view.hpp"
#include "platform/graphics/offscreen.hpp"
#include "playtest/headless_platform.hpp"
#include "startup/app.hpp"
#include "startup/config.hpp"

namespace playtest {
namespace {

using namespace std::chrono_literals;
using engine::Millis;
using engine::TouchId;
using engine::Vec2;
using Phase = engine::Touch::Phase;

long stepsIn(Millis time) {
    return std::lround(time / engine::kStep);
}

Vec2 placeOf(const std::optional<Seen>& seen, std::string_view name,
             const std::vector<Seen>& shown) {
    // Aims at the visible part, whose centre may differ from that of a box cut off by the screen
    // or a clip.
    if (seen) return seen->visible.centre();
    std::string message = fmt::format("\"{}\" is not on the screen, which shows", name);
    for (const Seen& other : shown) message += fmt::format(" \"{}\"", other.name);
    throw std::runtime_error(message);
}

}  // namespace

// Made on the first draw, so a session that never draws has no renderer. The offscreen comes first
// because the renderer is built from it.
struct Session::Display {
    Display(const Options& options, platform::MediaLibrary& media)
        : offscreen(options.size), renderer(offscreen.renderer(), media) {}

    platform::Offscreen offscreen;
    platform::Renderer renderer;
};

Session::Session(const Options& options) : options_(options) {
    game::Settings settings = game::loadSettings(options.assets);
    if (!options.server.empty()) settings.serverAddress = options.server;
    if (options.adjustSettings) options.adjustSettings(settings);

    const startup::DisplayConfig display = startup::config(options.device, options.size);
    // The platform goes first: it reads the server's address before the settings are moved, and
    // the app is given its services.
    platform_ =
        std::make_unique<HeadlessPlatform>(options, display.imageSuffix, settings.serverAddress);
    app_ = std::make_unique<startup::App>(platform_->services(), display.content,
                                          std::move(settings), options.seed);
}

Session::~Session() = default;

void Session::wait(Millis time) {
    for (long steps = stepsIn(time); steps > 0; --steps) step();
}

bool Session::waitUntil(const std::function<bool()>& done, Millis limit) {
    // The condition is tested before the first step and again after the last, so even a limit of
    // zero tests it once.
    for (long steps = stepsIn(limit); !done(); --steps) {
        if (steps <= 0) return false;
        step();
    }
    return true;
}

void Session::step() {
    if (!answersHeld_) platform_->answerRequests();
    settle();
    const Millis elapsed = runtime().now() + engine::kStep;
    // Worked out from the start each time, so rounding does not add up: 1500 ms after 1700000000
    // is 1700000001. Set before the step, for the game to read the time that the step leads to.
    platform_->unixTime = options_.time + std::llround(elapsed.count()) / 1000;
    runtime().step();
    settle();
}

void Session::enter(const std::string& scene, const LoadingFields& fields) {
    settle();
    app_->enter(scene, fields);
    settle();
}

void Session::down(Vec2 point, TouchId finger) {
    touch(Phase::Began, point, finger);
}

void Session::move(Vec2 point, TouchId finger) {
    touch(Phase::Moved, point, finger);
}

void Session::up(Vec2 point, TouchId finger) {
    touch(Phase::Ended, point, finger);
}

void Session::cancel(Vec2 point, TouchId finger) {
    touch(Phase::Cancelled, point, finger);
}

void Session::touch(Phase phase, Vec2 point, TouchId finger) {
    settle();
    if (dialog()) return;
    const engine::Touch touch{phase, finger, point, runtime().now()};
    fingers_[finger] = point;
    // Forgotten before the dispatch: if the touch opens a dialog, the settle below must not cancel
    // a finger already lifted.
    if (touch.lifted()) fingers_.erase(finger);
    runtime().dispatch(touch);
    settle();
}

void Session::settle() {
    runtime().settle();
    if (!dialog()) return;
    // Taking the list leaves it empty, so the next settle does not cancel the same fingers again.
    for (const auto& [finger, point] : std::exchange(fingers_, {})) {
        runtime().dispatch(engine::Touch{Phase::Cancelled, finger, point, runtime().now()});
    }
}

void Session::tap(Vec2 point) {
    down(point);
    wait(50ms);
    up(point);
}

void Session::tapText(std::string_view text) {
    const Look look = glance();
    tap(placeOf(look.text(text), text, look.texts));
}

void Session::tapImage(std::string_view file) {
    const Look look = glance();
    tap(placeOf(look.image(file), file, look.images));
}

void Session::flick(Vec2 from, Vec2 to, Millis duration) {
    // At least one step, so a flick of no duration still moves before it lifts.
    const long steps = std::max(stepsIn(duration), 1L);
    down(from);
    for (long done = 1; done <= steps; ++done) {
        step();
        // From x 100 to 300 in four steps the finger goes to 150, 200, 250 and 300.
        move(from + (to - from) * (static_cast<float>(done) / static_cast<float>(steps)));
    }
    up(to);
}

void Session::key(engine::Key key) {
    settle();
    if (dialog()) return;
    runtime().dispatch(engine::KeyEvent{key, false});
    runtime().dispatch(engine::KeyEvent{key, true});
    settle();
}

void Session::system(engine::SystemEvent event) {
    settle();
    // Sent even while a dialog is open, unlike touches and keys.
    runtime().dispatch(event);
    settle();
}

void Session::answer(const std::string& text) {
    // A dialog that was opened from outside, by an alert, has yet to take the fingers.
    settle();
    if (!dialog()) throw std::runtime_error("no dialog is open");
    const std::vector<std::string>& buttons = dialog()->buttons;
    const auto button =
        static_cast<std::size_t>(std::ranges::find(buttons, text) - buttons.begin());
    // A button's exact label wins over the text field. With Cancel and OK, the text hello finds
    // index 2, which is no button, so the last button is answered with that text.
    if (button < buttons.size()) {
        platform_->native.dialogs().answer({button});
    } else if (dialog()->hasTextField) {
        platform_->native.dialogs().answer({buttons.size() - 1, text});
    } else {
        throw std::runtime_error(fmt::format("the dialog has no button \"{}\"", text));
    }
    settle();
}

Look Session::look() {
    Look look = glance();
    // Taken, not copied, so each look reports what happened since the one before.
    look.sounds = platform_->speaker.takeStarted();
    look.calls = std::exchange(platform_->calls, {});
    return look;
}

Look Session::glance() {
    Look look = lookAt(runtime());
    if (dialog()) look.dialog = *dialog();
    return look;
}

void Session::draw() {
    if (!display_) display_ = std::make_unique<Display>(options_, platform_->media);
    display_->renderer.draw({runtime().screen(), options_.size},
                            [this](engine::Painter& painter) { paint(painter); });
    display_->offscreen.finish();
}

platform::Bitmap Session::screen() {
    // Repeats until the renderer no longer reports sharpening, so the capture is of a finished
    // picture.
    do {
        draw();
    } while (display_->renderer.sharpening());
    return display_->offscreen.capture();
}

void Session::paint(engine::Painter& painter) {
    runtime().paint(painter);
    if (activityShown()) {
        platform::paintActivityIndicator(painter, runtime().screen(), runtime().now());
    }
    if (!dialog()) return;
    // Made anew for each paint, so its fade has to be run through again.
    platform::DialogView view(*dialog(), runtime().screen(), platform_->media);
    // Past its fade-in.
    view.advance(1s);
    view.paint(painter);
}

game::Game& Session::game() {
    return app_->game();
}

const std::set<std::string>& Session::missingAssets() const {
    return platform_->media.missing().names();
}

platform::RenderStats Session::renderStats() const {
    return display_ ? display_->renderer.stats() : platform::RenderStats{};
}

std::size_t Session::soundBytes() const {
    // Without mixSounds there is no mixer and so no cache.
    return platform_->mixer ? platform_->mixer->cachedBytes() : 0;
}

const engine::Dialog* Session::dialog() const {
    return platform_->native.dialogs().current();
}

bool Session::activityShown() const {
    return platform_->native.activityShown();
}

engine::Group& Session::currentScene() {
    engine::Group* const scene = runtime().scenes().current();
    if (!scene) throw std::runtime_error("there is no scene yet");
    return *scene;
}

}  // namespace playtest
