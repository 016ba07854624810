#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "playtest/commands.hpp"
#include "tests/support/scene_test.hpp"

namespace journeys {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

/// A `look` line's answer, under the header that the stored file gives it.
struct Kept {
    std::string header;
    std::string answer;
};

const fs::path kFolder = JOURNEYS_DIR;

bool recording() {
    const char* const flag = std::getenv("FENNIMAX_RECORD_JOURNEYS");
    return flag && std::string(flag) != "" && std::string(flag) != "0";
}

std::vector<std::string> journeyNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kFolder)) {
        if (entry.path().extension() == ".journey") names.push_back(entry.path().stem().string());
    }
    std::ranges::sort(names);
    return names;
}

std::vector<std::string> linesOf(std::istream&& in) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// Blank lines and lines that start with "#" are for the reader; the play tester gets the rest.
bool isCommand(const std::string& line) {
    return !line.empty() && line.front() != '#';
}

/// Screenshots are taken and compared by tools/journeys; drawing changes nothing in the game.
bool isShot(const std::string& line) {
    return line.starts_with("shot ");
}

/// One entry of a list a line, so that a change shows as the entries that differ.
std::string layOut(const Json& answer) {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : answer.items()) {
        out += std::exchange(first, false) ? "" : ",\n ";
        out += Json(key).dump() + ": ";
        if (!value.is_array() || value.empty()) {
            out += value.dump();
            continue;
        }
        out += "[";
        for (std::size_t i = 0; i < value.size(); ++i) {
            out += "\n  " + value[i].dump() + (i + 1 < value.size() ? "," : "");
        }
        out += "]";
    }
    return out + "}\n";
}

/// The lines that only one of two answers has, in their order: "-" for the stored one's, "+" for
/// the new one's.
std::string difference(const std::string& stored, const std::string& now) {
    const std::vector<std::string> before = linesOf(std::istringstream(stored));
    const std::vector<std::string> after = linesOf(std::istringstream(now));
    std::map<std::string, int> surplus;
    for (const std::string& line : before) --surplus[line];
    for (const std::string& line : after) ++surplus[line];
    std::string lines;
    for (const std::string& line : before) {
        if (surplus[line] >= 0) continue;
        ++surplus[line];
        lines += "- " + line + "\n";
    }
    for (const std::string& line : after) {
        if (surplus[line] <= 0) continue;
        --surplus[line];
        lines += "+ " + line + "\n";
    }
    return lines;
}

/// Reads what `write` wrote: each header line starts with "#", and the answer follows it.
std::vector<Kept> readKept(const fs::path& file) {
    std::vector<Kept> kept;
    for (const std::string& line : linesOf(std::ifstream(file))) {
        if (line.starts_with("#")) {
            kept.push_back({line, ""});
        } else if (!kept.empty()) {
            kept.back().answer += line + "\n";
        }
    }
    return kept;
}

void write(const fs::path& file, const std::vector<Kept>& kept) {
    std::ofstream out(file);
    for (const Kept& one : kept) out << one.header << '\n' << one.answer;
}

/// A fixed journey through one of the earlier scenes, against the answers stored beside it.
class EarlierJourney : public support::SceneTest,
                       public ::testing::WithParamInterface<std::string> {
protected:
    // Spelt out, as tools/journeys/record gives them, so that the answers stay put when a default
    // changes.
    EarlierJourney() {
        options.size = {1136, 640};
        options.device = "Linux";
        options.language = "en";
        options.seed = 1;
        options.time = 1'700'000'000;
    }

    std::vector<Kept> play(const std::vector<std::string>& script) {
        std::vector<Kept> kept;
        std::string said;
        for (std::size_t number = 1; number <= script.size(); ++number) {
            const std::string& line = script[number - 1];
            if (line.starts_with("# ")) said = line.substr(2);
            if (!isCommand(line) || isShot(line)) continue;
            const std::string answer = playtest::runCommand(session(), line);
            if (line == "look") {
                // Named by the comment above it, so that a failure says which point it is.
                const std::string header = "# line " + std::to_string(number) + ": " + said;
                kept.push_back({header, layOut(Json::parse(answer))});
            } else {
                EXPECT_EQ(answer, "{}") << "line " << number << ": " << line;
            }
        }
        return kept;
    }
};

TEST_P(EarlierJourney, GivesTheStoredAnswers) {
    const fs::path script = kFolder / (GetParam() + ".journey");
    const fs::path stored = kFolder / (GetParam() + ".answers");
    const std::vector<Kept> kept = play(linesOf(std::ifstream(script)));
    if (recording()) {
        write(stored, kept);
        return;
    }
    ASSERT_TRUE(fs::exists(stored)) << "record it with FENNIMAX_RECORD_JOURNEYS=1";
    const std::vector<Kept> expected = readKept(stored);
    ASSERT_EQ(kept.size(), expected.size()) << "the journey has changed; record it anew";
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].header, expected[i].header) << "the journey has changed; record it anew";
        // Every field of a look repeats from run to run on the same seed and clock, so the whole
        // answer is compared.
        EXPECT_TRUE(kept[i].answer == expected[i].answer)
            << kept[i].header << "\n"
            << difference(expected[i].answer, kept[i].answer);
    }
}

INSTANTIATE_TEST_SUITE_P(Earlier, EarlierJourney, ::testing::ValuesIn(journeyNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace journeys
