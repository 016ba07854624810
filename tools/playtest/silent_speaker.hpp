#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/speaker.hpp"
#include "platform/graphics/missing_assets.hpp"

namespace playtest {

/// Knows which sounds exist and how long they are, and notes those that are started.
class SilentSpeaker : public engine::Speaker {
public:
    SilentSpeaker(std::filesystem::path folder, platform::MissingAssets& missing)
        : folder_(std::move(folder)), missing_(missing) {}

    std::optional<engine::Millis> load(std::string_view file) override;
    void play(int channel, std::string_view file, float volume) override;
    bool loop(int channel, std::string_view file, float volume) override;
    void stop(int /*channel*/) override {}
    void rewind(int /*channel*/) override {}
    void setVolume(int /*channel*/, float /*volume*/) override {}

    std::vector<std::string> takeStarted() { return std::exchange(started_, {}); }

private:
    std::filesystem::path folder_;
    platform::MissingAssets& missing_;
    std::map<std::string, std::optional<engine::Millis>> lengths_;
    std::vector<std::string> started_;
};

}  // namespace playtest
