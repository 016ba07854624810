#include "playtest/headless_platform.hpp"

#include "platform/services/device.hpp"

namespace playtest {
namespace {

engine::Device deviceFor(const Options& options, const std::atomic<std::int64_t>& unixTime) {
    engine::Device device = platform::makeDevice(options.device, options.dataDir, options.assets);
    device.language = options.language;
    device.unixTime = [&unixTime] { return unixTime.load(); };
    return device;
}

}  // namespace

HeadlessPlatform::HeadlessPlatform(const Options& options, const std::string& densitySuffix,
                                   const std::string& serverAddress)
    : unixTime(options.time),
      device(deviceFor(options, unixTime)),
      media(options.assets, densitySuffix),
      speaker(options.assets / "sounds", media.missing()),
      native(options.dataDir, answers),
      gameNetwork(device, native, answers),
      socialNetwork(http, native, answers, device, serverAddress) {
    native.storesOpen = options.storesOpen;
}

engine::Services HeadlessPlatform::services() {
    return {
        device, media, speaker, http, recordedNative, recordedGameNetwork, recordedSocialNetwork};
}

void HeadlessPlatform::answerRequests() {
    while (!answers.empty() || !http.idle()) {
        answers.deliver();
        http.finishAll();
    }
}

}  // namespace playtest
