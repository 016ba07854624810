#pragma once

#include <functional>
#include <vector>

#include "play/audio_toggles.hpp"
#include "play/pause_panel.hpp"

namespace play {

/// The pause panel's buttons and audio switches coming in and going away; each scene fades its
/// own backdrops.
class PauseMenu {
public:
    PauseMenu(ArcadePausePanel& panel, AudioToggles& toggles, TouchTracker& tracker)
        : panel_(panel), toggles_(&toggles), tracker_(tracker) {}
    /// A panel without audio switches.
    PauseMenu(ArcadePausePanel& panel, TouchTracker& tracker) : panel_(panel), tracker_(tracker) {}

    /// They come in; once they have, and again if it was open already, a press on a button hears
    /// nothing more and `pressed` runs when it has shrunk back, unless `leaving` says the scene is
    /// going.
    void open(std::function<void(Destination&)> pressed, std::function<bool()> leaving);
    /// They go back where they came from, and hear nothing more.
    void close();
    void stopListening();

    ArcadePausePanel& panel() const { return panel_; }
    TouchTracker& tracker() const { return tracker_; }

private:
    void press(Destination& button);

    ArcadePausePanel& panel_;
    AudioToggles* toggles_ = nullptr;
    TouchTracker& tracker_;
    std::function<void(Destination&)> pressed_;
    std::vector<Subscription> buttons_;
};

}  // namespace play
