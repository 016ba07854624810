/*
 * Describes the device that the game is told it runs on, from a small table of models, the
 * environment and an id kept on disk. makeDevice looks the name up first, then creates the data
 * folder, and asks for the id last, because the id's file lies in that folder. A bad name or
 * folder throws before an id is read or made.
 */
#include "platform/services/device.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <random>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/files.hpp"

namespace platform {

namespace {

struct Model {
    const char* name;
    const char* platformName;
};

// An iPad differs from an iPhone in name alone; both report the platform name "iPhone OS".
constexpr std::array kModels{
    Model{"iPhone", "iPhone OS"}, Model{"iPad", "iPhone OS"}, Model{"Android", "Android"},
    Model{"Win", "Win"},          Model{"Linux", "Linux"},
};

constexpr std::size_t kIdLength = 32;

// Tells a whole id from a cut or edited one. Capital hex digits fail, and so does a trailing
// newline, which makes 33 characters.
bool isId(const std::string& text) {
    return text.size() == kIdLength && text.find_first_not_of("0123456789abcdef") == text.npos;
}

}  // namespace

std::vector<std::string> deviceNames() {
    std::vector<std::string> names;
    for (const Model& model : kModels) names.emplace_back(model.name);
    return names;
}

engine::Device makeDevice(const std::string& name, const std::filesystem::path& dataDir,
                          const std::filesystem::path& assets) {
    const auto model = std::ranges::find(kModels, name, &Model::name);
    if (model == kModels.end()) throw std::invalid_argument("unknown device: " + name);

    // A folder that exists already is not an error here.
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error) {
        throw std::runtime_error(
            fmt::format("cannot create the data folder {}: {}", dataDir.string(), error.message()));
    }
    return {
        .platformName = model->platformName,
        .model = model->name,
        .language = systemLanguage(),
        .id = lastingId(dataDir / "device_id"),
        .documents = dataDir,
        .assets = assets,
        .unixTime = [] { return std::int64_t{std::time(nullptr)}; },
    };
}

std::string systemLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string locale = value;
        // "de_DE.UTF-8" gives "de", and so does the list "de:en". Without a separator the whole
        // value is kept, so "C" stays "C" and fails the length test below.
        const std::string code = locale.substr(0, locale.find_first_of("_.@:"));
        // The first variable with a value decides, even when it holds no two-letter code: if
        // LANGUAGE is unset, LC_ALL=C gives "en" although LANG says it_IT.
        return code.size() == 2 ? code : "en";
    }
    return "en";
}

std::string lastingId(const std::filesystem::path& file) {
    // A file whose text is no id counts as absent, and a new id takes its place.
    if (const auto stored = engine::readFile(file); stored && isId(*stored)) return *stored;

    std::random_device random;
    // Each round adds eight digits, padded with zeros, so four rounds give exactly kIdLength.
    std::string id;
    while (id.size() < kIdLength) id += fmt::format("{:08x}", random());
    engine::replaceFile(file, id);
    return id;
}

}  // namespace platform
