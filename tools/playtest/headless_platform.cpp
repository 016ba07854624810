/*
 * Builds the services that a game runs on without a window and hands them out, the native and
 * network ones behind their recorders. Members are built in the order the struct declares them,
 * and later ones are given earlier ones, such as the clock, the media and the answer queue, so
 * that order matters.
 */
#include "playtest/headless_platform.hpp"

#include <cstdlib>

#include <fmt/core.h>

#include "platform/services/device.hpp"
#include "server/secrets.hpp"

namespace playtest {
namespace {

engine::Device deviceFor(const Options& options, const std::atomic<std::int64_t>& unixTime) {
    engine::Device device = platform::makeDevice(options.device, options.dataDir, options.assets);
    device.language = options.language;
    // Holds a reference, so the clock must outlive the device.
    device.unixTime = [&unixTime] { return unixTime.load(); };
    return device;
}

/// The seed repeats them; the folder's name keeps apart two players of one seed.
platform::SecretMaker secretsFor(const Options& options) {
    // With seed 1 and a folder named p1, the hashed texts are "1 p1 0", "1 p1 1" and so on; the
    // counter lives in the closure.
    return [seed = fmt::format("{} {}", options.seed, options.dataDir.filename().string()),
            made = 0]() mutable { return server::hashOf(fmt::format("{} {}", seed, made++)); };
}

std::unique_ptr<platform::MixerSpeaker> mixerFor(const Options& options,
                                                 platform::MissingAssets& missing) {
    if (!options.mixSounds) return nullptr;
    // SDL reads this when audio is opened, so it has to be set before the mixer is made.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return std::make_unique<platform::MixerSpeaker>(options.assets / "sounds", missing);
}

}  // namespace

HeadlessPlatform::HeadlessPlatform(const Options& options, const std::string& densitySuffix,
                                   const std::string& serverAddress)
    : unixTime(options.time),
      device(deviceFor(options, unixTime)),
      media(options.assets, densitySuffix),
      speaker(options.assets / "sounds", media.missing()),
      mixer(mixerFor(options, media.missing())),
      native(options.dataDir, answers),
      gameNetwork(device, native, answers),
      socialNetwork(http, native, answers, device, serverAddress, secretsFor(options)) {
    native.storesOpen = options.storesOpen;
}

engine::Services HeadlessPlatform::services() {
    engine::Speaker& sounds = mixer ? static_cast<engine::Speaker&>(*mixer) : speaker;
    return {
        device, media, sounds, http, recordedNative, recordedGameNetwork, recordedSocialNetwork};
}

void HeadlessPlatform::answerRequests() {
    // A delivered answer may start a request and a finished request may queue an answer, so one
    // pass need not be enough.
    while (!answers.empty() || !http.idle()) {
        answers.deliver();
        http.finishAll();
    }
}

}  // namespace playtest
