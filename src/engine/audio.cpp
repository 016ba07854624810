/*
 * Keeps track of busy channels by the game's clock and leaves the sound itself to the speaker.
 * play and loop both ask choose for a channel, and advanceTo later frees it, once the effect's
 * length has passed or the loop's owner has gone.
 */
#include "engine/audio.hpp"

namespace engine {

std::optional<int> Audio::play(std::string_view file, PlayOptions options) {
    const auto channel = choose(options);
    const auto length = speaker_.load(file);
    if (!channel || !length) return {};
    at(*channel) = {true, now_, length, {}, std::move(options.onComplete)};
    speaker_.play(*channel, file, options.volume);
    return channel;
}

std::optional<int> Audio::loop(const Lifetime& owner, std::string_view file, PlayOptions options) {
    const auto channel = choose(options);
    if (!channel || !speaker_.loop(*channel, file, options.volume)) return {};
    at(*channel) = {.busy = true, .started = now_, .owner = owner.token()};
    return channel;
}

std::optional<int> Audio::freeChannel() const {
    for (int channel = kMusicChannel + 1; channel <= kChannels; ++channel) {
        if (!busy(channel)) return channel;
    }
    return {};
}

void Audio::stop(int channel) {
    if (!busy(channel)) return;
    // Clearing the entry also drops `onComplete`, so a stopped effect does not report completion.
    at(channel) = {};
    speaker_.stop(channel);
}

void Audio::rewind(int channel) {
    if (!busy(channel)) return;
    at(channel).started = now_;
    speaker_.rewind(channel);
}

void Audio::switchEffects(bool on) {
    effectsOn_ = on;
    for (int channel = kMusicChannel + 1; channel <= kChannels; ++channel) {
        speaker_.setVolume(channel, on ? 1 : 0);
    }
}

std::optional<int> Audio::choose(const PlayOptions& options) const {
    // A requested channel that is busy is refused, not swapped for a free one.
    const auto channel = options.channel ? options.channel : freeChannel();
    if (!channel || busy(*channel)) return {};
    if (!effectsOn_ && *channel != kMusicChannel) return {};
    return channel;
}

void Audio::advanceTo(Millis now) {
    // Set first, so that sounds started by the callbacks below count from this moment.
    now_ = now;
    for (int number = 1; number <= kChannels; ++number) {
        Channel& channel = at(number);
        if (!channel.busy) continue;
        if (!channel.length) {
            if (!channel.owner.alive()) stop(number);
        } else if (reached(now, channel.started + *channel.length)) {
            // Freed before the callback runs, so that the callback can start a new sound on this
            // same channel.
            const Channel finished = std::exchange(channel, {});
            if (finished.onComplete) finished.onComplete();
        }
    }
}

}  // namespace engine
