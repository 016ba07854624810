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

/// Effects that each play on a channel of their own. A sound whose channel is still busy is not
/// heard.
///
/// It holds the effects switch of its scene for every sound the scene plays, its own or not: from
/// the build on, as the stored switch says, and through the pause panel's toggle from then on. The
/// next scene starts with effects on again.
class FixedSounds {
public:
    explicit FixedSounds(kit::Scene& scene);
    FixedSounds(const FixedSounds&) = delete;
    ~FixedSounds();

    /// The file of a sound, after the platform's custom.
    std::string file(std::string_view stem) const;
    void preload(std::string_view stem) const;
    void play(std::string_view stem, int channel) const;
    /// A file of its own name, such as a body's sound.
    void playFile(std::string_view file, int channel) const;

    bool effectsOn() const { return scene_.sound; }
    /// At once: those that sound fall silent, or are heard again.
    void switchEffects(bool on);

private:
    kit::Scene& scene_;
};

}  // namespace play
