#include "play/fixed_sounds.hpp"

#include <fmt/core.h>

namespace play {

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
    scene_.runtime().audio().play(
        file, {.channel = channel, .volume = switched(channel) ? effectsVolume_ : 1});
}

bool FixedSounds::switched(int channel) {
    return channel == 2 || (channel >= 4 && channel <= 18);
}

}  // namespace play
