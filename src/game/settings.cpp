/*
 * Reads settings.toml into plain structs. The file is parsed once, and small helpers then copy the
 * entries out of the parsed table. A file that cannot be parsed is an error, while missing entries
 * come out empty.
 */
#include "game/settings.hpp"

#include <stdexcept>

#include <toml++/toml.h>

namespace game {
namespace {

using Entry = toml::node_view<const toml::node>;

// A missing entry, or one that is no string, gives an empty string.
std::string text(Entry entry) {
    return entry.value_or(std::string());
}

std::vector<std::string> texts(Entry entry) {
    std::vector<std::string> result;
    // Null when the entry is missing or no array, which leaves the list empty.
    if (const toml::array* list = entry.as_array()) {
        // An item that is no string becomes an empty one, so the others keep their positions.
        for (const toml::node& item : *list) result.push_back(text(Entry(item)));
    }
    return result;
}

OutsidePage page(Entry table) {
    return {text(table["name"]), text(table["web_page"])};
}

// The Android stores are fixed here and not read from the file.
engine::StoreEntry storeEntry(Entry table) {
    return {.storeId = text(table["store_id"]),
            .androidPackage = text(table["android_package"]),
            .androidStores = {"google", "samsung"},
            .webPage = text(table["web_page"])};
}

toml::table parse(const std::filesystem::path& file) {
    try {
        return toml::parse_file(file.string());
    } catch (const toml::parse_error& error) {
        // Turned into a standard exception, so that callers need not know the TOML library.
        throw std::runtime_error("cannot read the settings in " + file.string() + ", line " +
                                 std::to_string(error.source().begin.line) + ": " +
                                 std::string(error.description()));
    }
}

}  // namespace

Settings loadSettings(const std::filesystem::path& assets) {
    const toml::table file = parse(assets / "settings.toml");
    // A view into `file`, which must therefore outlive it; the helpers return copies.
    const Entry credits = file["credits"];
    return {
        .serverAddress = text(file["server"]["address"]),
        .socialAppId = text(file["social"]["app_id"]),
        .tournamentId = text(file["social"]["tournament_id"]),
        .pushProjectNumber = text(file["push"]["project_number"]),
        .pointsBoard = text(file["game_service"]["points_board"]),
        .shotBoard = text(file["game_service"]["shot_board"]),
        .achievements = texts(file["game_service"]["achievements"]),
        .socialPage = page(file["social_page"]),
        .microBlog = page(file["micro_blog"]),
        .thisGame = storeEntry(file["this_game"]),
        .otherGame = storeEntry(file["other_game"]),
        .credits = {texts(credits["team"]), text(credits["music"]), text(credits["graphics"]),
                    text(credits["font_page"])},
    };
}

}  // namespace game
