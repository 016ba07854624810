#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/lifetime.hpp"
#include "engine/services/speaker.hpp"

namespace engine {

struct PlayOptions {
    /// A free one by default.
    std::optional<int> channel;
    /// The channel's volume from now on.
    float volume = 1;
    /// Runs when the sound has played to its end. Guard it with its owner.
    std::function<void()> onComplete;
};

/// Numbered channels, from 1. Which of them are busy follows the game's clock rather than the
/// sound card's, so the game behaves the same with a speaker and without.
class Audio {
public:
    static constexpr int kChannels = 32;
    /// Kept for the menu music: never handed out as a free channel.
    static constexpr int kMusicChannel = 1;

    explicit Audio(Speaker& speaker) : speaker_(speaker) {}

    /// Loads an effect ahead of its first use.
    void preload(std::string_view file) { speaker_.load(file); }
    /// Returns the channel, or nothing when it is busy, none is free or the file is missing.
    std::optional<int> play(std::string_view file, PlayOptions options = {});
    /// Streams a tune round and round until its channel is stopped or its owner goes.
    std::optional<int> loop(const Lifetime& owner, std::string_view file, PlayOptions options = {});

    std::optional<int> freeChannel() const;
    bool busy(int channel) const { return at(channel).busy; }
    void stop(int channel);
    void rewind(int channel);
    void setVolume(int channel, float volume) { speaker_.setVolume(channel, volume); }

    /// Off, an effect starts on no channel but the music's, and those that sound fall silent; on,
    /// every channel but the music's is at full volume. On from the start.
    void switchEffects(bool on);

private:
    friend class Runtime;

    struct Channel {
        bool busy = false;
        Millis started{};
        /// Absent for a loop, which ends with `owner`.
        std::optional<Millis> length;
        Lifetime::Token owner;
        std::function<void()> onComplete;
    };

    Channel& at(int channel) { return channels_.at(static_cast<std::size_t>(channel - 1)); }
    const Channel& at(int channel) const {
        return channels_.at(static_cast<std::size_t>(channel - 1));
    }
    /// The channel to start on, if it is free and may sound.
    std::optional<int> choose(const PlayOptions& options) const;
    void advanceTo(Millis now);

    Speaker& speaker_;
    std::array<Channel, kChannels> channels_;
    Millis now_{};
    bool effectsOn_ = true;
};

}  // namespace engine
