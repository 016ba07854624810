#pragma once

#include <optional>

#include "engine/audio.hpp"
#include "play/fixed_sounds.hpp"
#include "play/touch_tracker.hpp"

namespace play {

/// The pause panel's music and effects switches of the ambience scenes. They store 1 or 0 as the
/// live game does and take any other stored number as on. A tap switches the scene's effects at
/// once, or sets the music channel's volume, which leaving puts back to full.
class AudioToggles {
public:
    struct Places {
        Vec2 sound;
        Vec2 music;
        float size = 50;
        /// Where set, a music switch that a tap turns back on comes back at this size.
        std::optional<float> musicBackOn;
    };

    /// When a tap acts: at the release of a press held on the switch, or at once as any finger
    /// goes down on it, the switch then swelling and coming back before it shows its new state.
    enum class Acts { OnRelease, OnPress };

    AudioToggles(Scene& scene, Group& panel, TouchTracker& tracker, FixedSounds& effects,
                 const Places& places, Acts acts = Acts::OnRelease);
    AudioToggles(const AudioToggles&) = delete;
    ~AudioToggles();

    Image& sound() { return *sound_; }
    Image& music() { return *music_; }
    Vec2 soundPlace() const { return places_.sound; }
    Vec2 musicPlace() const { return places_.music; }

    /// They answer taps from now on, and no longer.
    void listen();
    void stopListening();

private:
    enum class Kind { Sound, Music };

    Image& make(Kind kind, bool on, Vec2 place, float size);
    Subscription answer(Image& toggle, Kind kind);
    void flip(Kind kind);
    void apply(Kind kind, bool on);

    Scene& scene_;
    Group& panel_;
    TouchTracker& tracker_;
    FixedSounds& effects_;
    Places places_;
    Acts acts_;
    bool soundOn_;
    bool musicOn_;
    bool listening_ = false;
    Ref<Image> sound_;
    Ref<Image> music_;
    Subscription soundPress_;
    Subscription musicPress_;
};

}  // namespace play
