#pragma once

#include <string>

#include "kit/scene.hpp"

namespace play {

/// Channels of the sounds in the arcade pitches.
struct ArcadeChannels {
    int kick = 2;
    int crossbar = 4;
    int goal = 5;
    int finalWhistle = 6;
    int pitch = 7;
    int net = 18;
    int startWhistle = 25;
};

/// Effects that each play on a channel of their own, whatever the effects switch says. A sound
/// whose channel is still busy is not heard.
class FixedSounds {
public:
    explicit FixedSounds(kit::Scene& scene) : scene_(scene) {}

    /// The file of a sound, after the platform's custom.
    std::string file(std::string_view stem) const;
    void preload(std::string_view stem) const;
    void play(std::string_view stem, int channel) const;
    /// A file of its own name, such as a body's sound.
    void playFile(std::string_view file, int channel) const;

    /// Of the effects that the effects switch governs: the kick's and those from the crossbar's
    /// to the net's.
    void setEffectsVolume(float volume) { effectsVolume_ = volume; }
    static bool switched(int channel);

private:
    kit::Scene& scene_;
    float effectsVolume_ = 1;
};

}  // namespace play
