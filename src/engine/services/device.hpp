#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

struct Device {
    /// "iPhone OS", "Android", "Win", "Mac OS X" or "Linux".
    std::string platformName;
    std::string model;
    /// Of the interface: a two-letter code, or the language's own name in lower case.
    std::string language;
    std::string id;
    /// Where the game keeps the player's files.
    std::filesystem::path documents;
    /// The game's own pictures, sounds and content.
    std::filesystem::path assets;
    /// The device's clock, in seconds since 1970.
    std::function<std::int64_t()> unixTime;
};

}  // namespace engine
