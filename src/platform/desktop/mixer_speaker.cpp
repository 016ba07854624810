/*
 * Plays the game's sounds through SDL2_mixer, whose library and device are opened by the first
 * call of mix(). Effects are decoded whole, cached with the latest used first, and shared with the
 * channels that play them; a single looping tune at a time goes through the mixer's music instead.
 * A pause is remembered even before there is a device. Everything taken from the mixer is released
 * before the destructor shuts it.
 */
#include "platform/desktop/mixer_speaker.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio.hpp"
#include "platform/services/folders.hpp"
#include "platform/services/loaded_library.hpp"

namespace platform {

/// What the game uses of SDL2_mixer. It is loaded with the first sound, not with the program: it
/// and the dozen libraries of its formats would slow every launch, and the splash is silent.
struct MixerLibrary {
    // decltype only reads the type from the header, so the program needs no link to the library.
    decltype(&Mix_OpenAudioDevice) OpenAudioDevice;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_LoadMUS) LoadMUS;
    decltype(&Mix_FreeMusic) FreeMusic;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_PlayMusic) PlayMusic;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_VolumeMusic) VolumeMusic;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_Resume) Resume;
    decltype(&Mix_PauseMusic) PauseMusic;
    decltype(&Mix_ResumeMusic) ResumeMusic;
};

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
        // Standard error now has its own copy of the descriptor, so this one can go.
        close(nowhere);
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    // Initialised before the constructor's body runs, so it holds the real standard error before
    // dup2 replaces it.
    int saved_ = dup(STDERR_FILENO);
};

std::optional<MixerLibrary> loadMixerLibrary() {
    const LoadedLibrary library("libSDL2_mixer-2.0.so.0");
    MixerLibrary mix{};
    // Stops at the first name not found, and a table with gaps is never handed out.
    const bool complete =
        library.find(mix.OpenAudioDevice, "Mix_OpenAudioDevice") &&
        library.find(mix.AllocateChannels, "Mix_AllocateChannels") &&
        library.find(mix.CloseAudio, "Mix_CloseAudio") && library.find(mix.Quit, "Mix_Quit") &&
        library.find(mix.LoadWAV_RW, "Mix_LoadWAV_RW") &&
        library.find(mix.FreeChunk, "Mix_FreeChunk") && library.find(mix.LoadMUS, "Mix_LoadMUS") &&
        library.find(mix.FreeMusic, "Mix_FreeMusic") &&
        library.find(mix.PlayChannelTimed, "Mix_PlayChannelTimed") &&
        library.find(mix.HaltChannel, "Mix_HaltChannel") &&
        library.find(mix.PlayMusic, "Mix_PlayMusic") && library.find(mix.Volume, "Mix_Volume") &&
        library.find(mix.VolumeMusic, "Mix_VolumeMusic") && library.find(mix.Pause, "Mix_Pause") &&
        library.find(mix.Resume, "Mix_Resume") && library.find(mix.PauseMusic, "Mix_PauseMusic") &&
        library.find(mix.ResumeMusic, "Mix_ResumeMusic");
    if (!complete) return std::nullopt;
    return mix;
}

/// With a null `driver`, the system's own.
bool openDevice(const MixerLibrary& mix, const char* driver) {
    const Hush hush;
    // The override priority makes the named driver win over one set in the environment.
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // The final 0 allows no change of format, so SDL converts for the device and the arithmetic in
    // load() holds on any hardware.
    if (mix.OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0) return true;
    // Undoes the successful init, so that the next attempt can start with another driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

/// Loaded once for the whole program. Throws when it cannot be.
const MixerLibrary& mixerLibrary() {
    // If the lambda throws, the static stays uninitialised and the next call tries again.
    static const MixerLibrary mixer = [] {
        const std::optional<MixerLibrary> loaded = loadMixerLibrary();
        if (!loaded) throw std::runtime_error("cannot load SDL2_mixer");
        return *loaded;
    }();
    return mixer;
}

// The game's channel 1 is the mixer's channel 0.
int mixerChannel(int channel) {
    return channel - 1;
}

}  // namespace

// The music is freed by the library's own function, so a tune must be gone before the mixer is
// shut.
struct MixerSpeaker::Tune {
    int channel;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music;
};

MixerSpeaker::MixerSpeaker(std::filesystem::path sounds, MissingAssets& missing,
                           std::size_t cacheBytes)
    : sounds_(std::move(sounds)), missing_(missing), cacheBytes_(cacheBytes) {}

MixerSpeaker::~MixerSpeaker() {
    // Without a device nothing was loaded either, as effect() and loop() both go through mix().
    if (!mix_) return;
    tune_.reset();
    playing_.clear();
    cache_.clear();
    mix_->CloseAudio();
    mix_->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const MixerLibrary& MixerSpeaker::mix() {
    if (mix_) return *mix_;
    const MixerLibrary& library = mixerLibrary();
    if (!openDevice(library, nullptr)) {
        // The game's timing follows the lengths of its sounds, so they are decoded all the same.
        if (!openDevice(library, "dummy")) throw std::runtime_error(SDL_GetError());
    }
    library.AllocateChannels(engine::Audio::kChannels);
    // Set before setPaused(), which would otherwise return early and not pass on a pause asked for
    // before the device was open.
    mix_ = &library;
    setPaused(paused_);
    return library;
}

std::optional<engine::Millis> MixerSpeaker::load(std::string_view file) {
    const Effect chunk = effect(file);
    if (!chunk) return {};
    // alen counts decoded bytes: 176,400 of them at 44,100 samples of 4 bytes a second make 1000
    // ms.
    return engine::Millis(1000.0 * chunk->alen / (kRate * kBytesPerSample));
}

void MixerSpeaker::play(int channel, std::string_view file, float volume) {
    stop(channel);
    const Effect chunk = effect(file);
    if (!chunk) return;
    // Keeps the samples alive while the mixer reads them, even if the cache drops them, and lets
    // rewind() start them again after they have ended.
    playing_[channel] = chunk;
    setVolume(channel, volume);
    mix().PlayChannelTimed(mixerChannel(channel), chunk.get(), 0, -1);
}

bool MixerSpeaker::loop(int channel, std::string_view file, float volume) {
    // Loaded before the channel is stopped, so when the file is missing the old sound plays on.
    Tune tune{channel, {mix().LoadMUS(soundFile(sounds_, file).c_str()), mix().FreeMusic}};
    if (!tune.music) {
        missing_.report(file);
        return false;
    }
    stop(channel);
    // Must come before the next two calls, which look for the channel's tune. It also frees a tune
    // that ran on another channel.
    tune_ = std::make_unique<Tune>(std::move(tune));
    setVolume(channel, volume);
    rewind(channel);
    return true;
}

void MixerSpeaker::stop(int channel) {
    if (hasTune(channel)) tune_.reset();
    // Uses the pointer and not mix(), since stopping is no reason to open a device. The halt comes
    // before the erase, which may free the samples being played.
    if (mix_) mix_->HaltChannel(mixerChannel(channel));
    playing_.erase(channel);
}

void MixerSpeaker::rewind(int channel) {
    if (hasTune(channel)) {
        // Here -1 repeats without end; for an effect below, 0 means no repeats and -1 no time
        // limit.
        mix().PlayMusic(tune_->music.get(), -1);
    } else if (const auto chunk = playing_.find(channel); chunk != playing_.end()) {
        mix().PlayChannelTimed(mixerChannel(channel), chunk->second.get(), 0, -1);
    }
}

void MixerSpeaker::setVolume(int channel, float volume) {
    // Volumes outside 0 to 1 are clamped; 0.5 becomes half of MIX_MAX_VOLUME.
    const auto level =
        static_cast<int>(std::round(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
    if (hasTune(channel)) mix().VolumeMusic(level);
    mix().Volume(mixerChannel(channel), level);
}

void MixerSpeaker::setPaused(bool paused) {
    paused_ = paused;
    if (!mix_) return;
    if (paused) {
        // -1 stands for all channels; music has a call of its own.
        mix_->Pause(-1);
        mix_->PauseMusic();
    } else {
        mix_->Resume(-1);
        mix_->ResumeMusic();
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
        // Moves the entry to the front as the latest used. A splice leaves iterators valid, so
        // cached can still be read.
        cache_.splice(cache_.begin(), cache_, cached);
        return cached->second;
    }

    // The final 1 makes the mixer close the file, whether or not it can be decoded.
    Mix_Chunk* chunk = mix().LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
    if (!chunk) {
        missing_.report(file);
        return nullptr;
    }
    // The oldest entries then go until the rest fit, but the new one stays whatever its size. With
    // a limit of 100, a new 80 before 30 and 20 drops the 20, then the 30.
    cache_.emplace_front(path, Effect(chunk, mix().FreeChunk));
    while (cache_.size() > 1 && cachedBytes() > cacheBytes_) cache_.pop_back();
    return cache_.front().second;
}

bool MixerSpeaker::hasTune(int channel) const {
    return tune_ && tune_->channel == channel;
}

}  // namespace platform
