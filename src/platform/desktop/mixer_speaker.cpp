#include "platform/desktop/mixer_speaker.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio.hpp"
#include "platform/services/folders.hpp"

namespace platform {

namespace {

constexpr int kRate = 44'100;
constexpr int kBytesPerSample = 4;  // 16-bit stereo
constexpr int kBufferSamples = 1024;

/// Shuts standard error while it lives: the sound drivers print pages when they find no device.
class Hush {
public:
    Hush() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_ = dup(STDERR_FILENO);
};

/// With a null `driver`, the system's own.
bool openDevice(const char* driver) {
    const Hush hush;
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

int mixerChannel(int channel) {
    return channel - 1;
}

}  // namespace

struct MixerSpeaker::Tune {
    int channel;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music;
};

MixerSpeaker::MixerSpeaker(std::filesystem::path sounds, MissingAssets& missing,
                           std::size_t cacheBytes)
    : sounds_(std::move(sounds)), missing_(missing), cacheBytes_(cacheBytes) {
    if (!openDevice(nullptr)) {
        // The game's timing follows the lengths of its sounds, so they are decoded all the same.
        if (!openDevice("dummy")) throw std::runtime_error(SDL_GetError());
    }
    Mix_AllocateChannels(engine::Audio::kChannels);
}

MixerSpeaker::~MixerSpeaker() {
    tune_.reset();
    playing_.clear();
    cache_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<engine::Millis> MixerSpeaker::load(std::string_view file) {
    const Effect chunk = effect(file);
    if (!chunk) return {};
    return engine::Millis(1000.0 * chunk->alen / (kRate * kBytesPerSample));
}

void MixerSpeaker::play(int channel, std::string_view file, float volume) {
    stop(channel);
    const Effect chunk = effect(file);
    if (!chunk) return;
    playing_[channel] = chunk;
    setVolume(channel, volume);
    Mix_PlayChannel(mixerChannel(channel), chunk.get(), 0);
}

bool MixerSpeaker::loop(int channel, std::string_view file, float volume) {
    Tune tune{channel, {Mix_LoadMUS(soundFile(sounds_, file).c_str()), Mix_FreeMusic}};
    if (!tune.music) {
        missing_.report(file);
        return false;
    }
    stop(channel);
    tune_ = std::make_unique<Tune>(std::move(tune));
    setVolume(channel, volume);
    rewind(channel);
    return true;
}

void MixerSpeaker::stop(int channel) {
    if (hasTune(channel)) tune_.reset();
    Mix_HaltChannel(mixerChannel(channel));
    playing_.erase(channel);
}

void MixerSpeaker::rewind(int channel) {
    if (hasTune(channel)) {
        Mix_PlayMusic(tune_->music.get(), -1);
    } else if (const auto chunk = playing_.find(channel); chunk != playing_.end()) {
        Mix_PlayChannel(mixerChannel(channel), chunk->second.get(), 0);
    }
}

void MixerSpeaker::setVolume(int channel, float volume) {
    const auto level =
        static_cast<int>(std::round(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
    if (hasTune(channel)) Mix_VolumeMusic(level);
    Mix_Volume(mixerChannel(channel), level);
}

void MixerSpeaker::setPaused(bool paused) {
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

std::size_t MixerSpeaker::cachedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [path, chunk] : cache_) bytes += chunk->alen;
    return bytes;
}

MixerSpeaker::Effect MixerSpeaker::effect(std::string_view file) {
    const auto path = soundFile(sounds_, file);
    const auto cached = std::ranges::find(cache_, path, &decltype(cache_)::value_type::first);
    if (cached != cache_.end()) {
        cache_.splice(cache_.begin(), cache_, cached);
        return cached->second;
    }

    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        missing_.report(file);
        return nullptr;
    }
    cache_.emplace_front(path, Effect(chunk, Mix_FreeChunk));
    while (cache_.size() > 1 && cachedBytes() > cacheBytes_) cache_.pop_back();
    return cache_.front().second;
}

bool MixerSpeaker::hasTune(int channel) const {
    return tune_ && tune_->channel == channel;
}

}  // namespace platform
