/*
 * Plays effects by a stem that gets the platform's extension, and sets the scene's switch and the
 * audio's together. Destruction turns the audio's effects on again but leaves the scene's own
 * switch as it was.
 */
#include "play/fixed_sounds.hpp"

#include <fmt/core.h>

namespace play {

FixedSounds::FixedSounds(kit::Scene& scene) : scene_(scene) {
    switchEffects(scene.sound);
}

FixedSounds::~FixedSounds() {
    scene_.runtime().audio().switchEffects(true);
}

// The stem "error" becomes "error.mp3" with Android services and "error.caf" without.
std::string FixedSounds::file(std::string_view stem) const {
    return fmt::format("{}{}", stem, scene_.game.androidServices() ? ".mp3" : ".caf");
}

void FixedSounds::preload(std::string_view stem) const {
    scene_.runtime().audio().preload(file(stem));
}

void FixedSounds::play(std::string_view stem, int channel) const {
    playFile(file(stem), channel);
}

void FixedSounds::playFile(std::string_view file, int channel) const {
    scene_.runtime().audio().play(file, {.channel = channel});
}

void FixedSounds::switchEffects(bool on) {
    // The scene's own effects, such as its whistles, follow it too.
    scene_.sound = on;
    scene_.runtime().audio().switchEffects(on);
}

}  // namespace play
