#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "play/audio_toggles.hpp"

namespace scenes {

/// A button of a panel, and the place it rests at once it has come in.
struct PanelButton {
    engine::Image& node;
    engine::Vec2 rest;
    /// Where it waits, from its rest, while the panel is away.
    engine::Vec2 away;
};

/// What lies behind a time mode's pause panel, and how it comes and goes.
struct PauseBackdrop {
    /// The kit's clear rectangle, which dims nothing, rather than the dark layer.
    bool clear = false;
    float alpha = 0.4F;
    engine::Millis in{200};
    engine::Millis out{100};
};

/// The pause panel of the time modes: a backdrop, retry, menu and resume, and the switches for
/// music and effects. It is clear until it opens.
class TimePausePanel {
public:
    TimePausePanel(kit::Scene& scene, play::TouchTracker& tracker, play::FixedSounds& sounds,
                   const PauseBackdrop& behind, play::AudioToggles::Acts toggles);

    engine::Group& group;
    const PauseBackdrop look;
    engine::Rect& backdrop;
    PanelButton retry;
    PanelButton menu;
    PanelButton resume;
    play::AudioToggles toggles;

    /// The buttons come in over the backdrop; `arrived` runs once resume is in place.
    void open(float dimmed, std::function<void()> arrived);
    /// Back to where they wait, at once out of use.
    void close();
    std::vector<PanelButton*> buttons() { return {&retry, &menu, &resume}; }
};

}  // namespace scenes
