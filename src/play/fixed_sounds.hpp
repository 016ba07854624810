#pragma once

#include <string>

#include "kit/scene.hpp"

namespace play {

/// Effects that each play on a channel of their own, whatever the effects switch says. A sound
/// whose channel is still busy is not heard.
class FixedSounds {
public:
    explicit FixedSounds(kit::Scene& scene) : scene_(scene) {}

    /// The file of a sound, after the platform's custom.
    std::string file(std::string_view stem) const;
    void preload(std::string_view stem) const;
    void play(std::string_view stem, int channel) const;

private:
    kit::Scene& scene_;
};

}  // namespace play
