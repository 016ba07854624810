#pragma once

#include <optional>
#include <string_view>

#include "engine/time.hpp"

namespace engine {

/// Makes the sounds that `Audio` decides on. Starting a sound ends whatever its channel played.
class Speaker {
public:
    virtual ~Speaker() = default;

    /// The length of an effect. A missing one is reported by name and gives nothing.
    virtual std::optional<Millis> load(std::string_view file) = 0;
    virtual void play(int channel, std::string_view file, float volume) = 0;
    /// Streams a tune without end, in place of any other tune; false when it is missing.
    virtual bool loop(int channel, std::string_view file, float volume) = 0;
    virtual void stop(int channel) = 0;
    virtual void rewind(int channel) = 0;
    virtual void setVolume(int channel, float volume) = 0;
};

}  // namespace engine
