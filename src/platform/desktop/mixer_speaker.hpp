#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "engine/services/speaker.hpp"
#include "platform/graphics/missing_assets.hpp"

struct Mix_Chunk;

namespace platform {

struct MixerLibrary;

/// Plays the files of a folder through SDL2_mixer; a ".caf" name plays the ".mp3" of the same stem.
/// Without an audio device it does all the same in silence. The library is loaded, and the device
/// opened, with the first sound; that throws std::runtime_error when neither device opens. Only one
/// may exist at a time.
class MixerSpeaker : public engine::Speaker {
public:
    /// Beyond `cacheBytes` of decoded sound, the effects that were used longest ago are dropped.
    MixerSpeaker(std::filesystem::path sounds, MissingAssets& missing,
                 std::size_t cacheBytes = 32 << 20);
    ~MixerSpeaker() override;

    std::optional<engine::Millis> load(std::string_view file) override;
    void play(int channel, std::string_view file, float volume) override;
    bool loop(int channel, std::string_view file, float volume) override;
    void stop(int channel) override;
    void rewind(int channel) override;
    void setVolume(int channel, float volume) override;

    void setPaused(bool paused);
    std::size_t cachedBytes() const;

private:
    using Effect = std::shared_ptr<Mix_Chunk>;
    struct Tune;

    const MixerLibrary& mix();
    Effect effect(std::string_view file);
    bool hasTune(int channel) const;

    std::filesystem::path sounds_;
    MissingAssets& missing_;
    std::size_t cacheBytes_;
    /// The one that was used last comes first.
    std::list<std::pair<std::filesystem::path, Effect>> cache_;
    /// By channel; keeps what the cache drops while it plays.
    std::map<int, Effect> playing_;
    std::unique_ptr<Tune> tune_;
    /// Null until the first sound.
    const MixerLibrary* mix_ = nullptr;
    bool paused_ = false;
};

}  // namespace platform
