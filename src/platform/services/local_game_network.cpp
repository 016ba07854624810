/*
 * Plays the part of an online game service with one JSON file of scores and achievements. The
 * constructor reads the titles and then the stored state; after that the maps in memory lead, and
 * a change to them rewrites the whole file at once. Callers get their answers through the answer
 * queue, while the two show methods turn the state into alerts.
 */
#include "platform/services/local_game_network.hpp"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/files.hpp"

namespace platform {

using nlohmann::json;

namespace {

/// Hands a file's JSON to `use`. An absent file is normal and a damaged one is reported.
void readJson(const std::filesystem::path& file, const std::function<void(const json&)>& use) {
    const auto text = engine::readFile(file);
    if (!text) return;
    try {
        // The callback runs inside the try as well, so valid JSON of the wrong shape, such as a
        // missing key or a number where text belongs, is reported like a file that cannot be
        // parsed.
        use(json::parse(*text));
    } catch (const json::exception&) {
        fmt::print(stderr, "{} is damaged and was ignored\n", file.string());
    }
}

/// A title is one for every language, or one for each two-letter code.
std::map<std::string, std::string> titleByLanguage(const json& title) {
    // A shared title is filed under "en" because titleOf falls back to that language when the
    // game's own has no entry.
    if (title.is_string()) return {{"en", title.get<std::string>()}};
    return title.get<std::map<std::string, std::string>>();
}

}  // namespace

LocalGameNetwork::LocalGameNetwork(const engine::Device& device, LocalNative& native,
                                   AnswerQueue& answers)
    : file_(device.documents / "game_service.dat"), native_(native), answers_(answers) {
    readJson(device.assets / "content/game_service.json", [this](const json& titles) {
        for (const auto& [identifier, title] : titles.items()) {
            titles_[identifier] = titleByLanguage(title);
        }
    });
    load();
}

void LocalGameNetwork::init(const std::string& /*provider*/,
                            std::function<void(bool ok)> onStarted) {
    // The provider makes no difference: there is nothing to connect to, so the start is reported
    // as a success.
    if (onStarted) answers_.post([onStarted = std::move(onStarted)] { onStarted(true); });
}

void LocalGameNetwork::setHighScore(const std::string& board, std::int64_t score) {
    const auto best = scores_.find(board);
    // Only a better score is stored: with 500 on the board, 400 and 500 change nothing and 501 is
    // saved. The first score of a board is taken whatever it is, even zero or less.
    if (board.empty() || (best != scores_.end() && best->second >= score)) return;
    scores_[board] = score;
    save();
}

void LocalGameNetwork::loadAchievements(OnAchievements onLoaded) {
    if (!onLoaded) return;
    answers_.post([this, onLoaded = std::move(onLoaded)] {
        // The list is read when the queue runs this, so an achievement unlocked in the meantime is
        // included. An empty list is passed on as nullopt. Because the closure holds this, the
        // object must outlive it.
        onLoaded(achievements_.empty() ? std::nullopt : std::optional(achievements_));
    });
}

void LocalGameNetwork::unlockAchievement(const engine::AchievementUnlock& unlock) {
    // An unlock without a percentage counts as complete. Partial progress, such as 60, is not
    // remembered.
    if (unlock.identifier.empty() || unlock.percentComplete.value_or(100) < 100) return;
    // Keeps each identifier in the list once, which the count in showAchievements relies on.
    if (std::ranges::count(achievements_, unlock.identifier) > 0) return;
    achievements_.push_back(unlock.identifier);
    save();
}

void LocalGameNetwork::showLeaderboards() {
    std::vector<std::string> lines;
    for (const auto& [board, score] : scores_) {
        lines.push_back(fmt::format("{}: {}", titleOf(board), score));
    }
    const StandInWords& words = native_.words();
    native_.alert(words.leaderboards,
                  lines.empty() ? words.noScores : fmt::to_string(fmt::join(lines, "\n")));
}

void LocalGameNetwork::showAchievements() {
    std::vector<std::string> titles;
    for (const auto& identifier : achievements_) titles.push_back(titleOf(identifier));
    const StandInWords& words = native_.words();
    // The pattern in earned depends on the language, so it is formatted at run time. Three titles
    // in English give "3 earned:" and, on the next line, the titles separated by commas.
    native_.alert(
        words.achievements,
        titles.empty()
            ? words.noAchievements
            : fmt::format("{}\n{}", fmt::format(fmt::runtime(words.earned), titles.size()),
                          fmt::join(titles, ", ")));
}

void LocalGameNetwork::load() {
    readJson(file_, [this](const json& stored) {
        // These keys must match those that save writes. If one is missing, at throws and readJson
        // reports the file; what was read before that stays.
        stored.at("scores").get_to(scores_);
        stored.at("achievements").get_to(achievements_);
    });
}

void LocalGameNetwork::save() const {
    engine::replaceFile(file_, json{{"scores", scores_}, {"achievements", achievements_}}.dump(2));
}

std::string LocalGameNetwork::titleOf(const std::string& identifier) const {
    const auto titles = titles_.find(identifier);
    if (titles == titles_.end()) return identifier;
    // With the game in French and titles in "en" and "it", the English one is found. If neither
    // language has a title, the bare identifier is shown.
    for (const std::string& language : {native_.language(), std::string("en")}) {
        if (const auto title = titles->second.find(language); title != titles->second.end()) {
            return title->second;
        }
    }
    return identifier;
}

}  // namespace platform
