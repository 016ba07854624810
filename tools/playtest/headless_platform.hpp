#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "engine/services/services.hpp"
#include "engine/url.hpp"
#include "platform/desktop/mixer_speaker.hpp"
#include "platform/graphics/media_library.hpp"
#include "platform/services/curl_http.hpp"
#include "platform/services/local_game_network.hpp"
#include "platform/services/local_native.hpp"
#include "platform/social/server_network.hpp"
#include "playtest/options.hpp"
#include "playtest/recorders.hpp"
#include "playtest/silent_speaker.hpp"

namespace playtest {

/// Opens nothing, but reports success wherever the desktop would.
class HeadlessNative : public platform::LocalNative {
public:
    using LocalNative::LocalNative;

    bool openUrl(const std::string& url) override { return engine::isWebAddress(url); }
    bool showRatePopup(const engine::StoreEntry& /*app*/) override { return storesOpen; }
    bool showStorePopup(const engine::StoreEntry& /*app*/) override { return storesOpen; }

    bool storesOpen = true;
};

/// The desktop's services without a window or a speaker, on a clock that only the game moves.
struct HeadlessPlatform {
    HeadlessPlatform(const Options& options, const std::string& densitySuffix,
                     const std::string& serverAddress);

    engine::Services services();
    /// Returns once every request has been answered or has failed.
    void answerRequests();

    /// Atomic, since the threads of a server in this process read it.
    std::atomic<std::int64_t> unixTime;
    engine::Device device;
    platform::MediaLibrary media;
    SilentSpeaker speaker;
    /// Takes the speaker's place when there is one.
    std::unique_ptr<platform::MixerSpeaker> mixer;
    platform::AnswerQueue answers;
    platform::CurlHttp http;
    HeadlessNative native;
    platform::LocalGameNetwork gameNetwork;
    platform::ServerNetwork socialNetwork;

    std::vector<Call> calls;
    RecordedNative recordedNative{"native", native, calls};
    RecordedGameNetwork recordedGameNetwork{"gameNetwork", gameNetwork, calls};
    RecordedSocialNetwork recordedSocialNetwork{"socialNetwork", socialNetwork, calls};
};

}  // namespace playtest
