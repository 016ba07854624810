/*
 * Owns the desktop services and drives the game's main loop. A round sleeps until a step is due,
 * pumps the window's events, advances the network, the game and the dialog, and then paints if
 * there is something new to show. While the input is suspended no game steps run, but answers are
 * still delivered.
 */
#include "platform/desktop/desktop.hpp"

#include <thread>

#include <SDL.h>

#include "platform/desktop/activity_indicator.hpp"
#include "platform/desktop/browser.hpp"
#include "platform/desktop/step_clock.hpp"
#include "platform/desktop/window_events.hpp"

namespace platform {

// Members are built in the order in which the class declares them, not the order written here.
// `device_` must come before the members that read its paths, and `media_` before `speaker_`.
Desktop::Desktop(Window& window, const DesktopOptions& options)
    : window_(window),
      device_(options.device),
      media_(device_.assets, options.densitySuffix),
      renderer_(window.renderer(), media_),
      speaker_(device_.assets / "sounds", media_.missing()),
      native_(device_.documents, answers_, openInBrowser),
      gameNetwork_(device_, native_, answers_),
      socialNetwork_(http_, native_, answers_, device_, options.serverAddress) {}

engine::Services Desktop::services() {
    return {device_, media_, speaker_, http_, native_, gameNetwork_, socialNetwork_};
}

void Desktop::run(engine::Runtime& runtime, const std::function<bool()>& wantsPinch) {
    using Clock = std::chrono::steady_clock;
    Input input(runtime, native_);
    WindowEvents events(window_, runtime.screen(), input);
    StepClock clock;

    // The window would otherwise stay blank until the first step is due.
    paint(runtime, input, Redraw::Always);
    for (auto last = Clock::now();;) {
        // Vsync may be absent, or faster than the game, so the pace is kept here.
        std::this_thread::sleep_until(last + clock.untilNextStep());
        const auto now = Clock::now();
        // `exchange` gives the previous time and stores the new one together, so no time is lost
        // between rounds.
        const int steps = clock.advance(now - std::exchange(last, now));

        const auto news = events.pump(wantsPinch());
        if (news.closed) break;
        if (news.texturesLost) renderer_.dropTextures();

        // The clock has already counted the suspended time, so it is dropped here instead of being
        // caught up in a burst of steps on return.
        advance(runtime, input, input.suspended() ? 0 : steps);
        // A still screen is left as it is: presenting costs more than all the rest.
        if (news.needsPainting) {
            paint(runtime, input, Redraw::Always);
        } else if (!input.suspended()) {
            paint(runtime, input, Redraw::IfChanged);
        }
    }
    runtime.dispatch(engine::SystemEvent::Exit);
}

void Desktop::advance(engine::Runtime& runtime, Input& input, int steps) {
    // Also while suspended, or requests would run out of time.
    http_.poll();
    answers_.deliver();
    // Answers are delivered before this and the steps, so the game sees their effects in the same
    // round.
    runtime.settle();

    input.pointer().advance(engine::kStep * steps);
    for (int step = 0; step < steps; ++step) runtime.step();

    input.updateDialog();
    // Fetched after the update, which may have changed the dialog. It gets the time of all steps
    // at once.
    if (DialogView* dialog = input.dialog()) dialog->advance(engine::kStep * steps);
    speaker_.setPaused(input.suspended());
    window_.setBadgeNumber(native_.badgeNumber());
}

void Desktop::paint(const engine::Runtime& runtime, Input& input, Redraw redraw) {
    const auto paint = [&](engine::Painter& painter) {
        runtime.paint(painter);
        if (native_.activityShown()) {
            paintActivityIndicator(painter, runtime.screen(), runtime.now());
        }
        // Painted last, so that a dialog covers both the game and the activity indicator.
        if (const DialogView* dialog = input.dialog()) dialog->paint(painter);
    };
    // Presented only when `draw` reports true, which spares the cost for an unchanged picture.
    if (renderer_.draw(Viewport(runtime.screen(), window_.pixels()), paint, redraw)) {
        SDL_RenderPresent(&window_.renderer());
    }
}

}  // namespace platform
