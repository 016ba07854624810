#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>

#include "playtest/session.hpp"
#include "tests/support/temp_dir.hpp"

namespace playtest {

inline void PrintTo(const Look& look, std::ostream* out) {
    *out << toJson(look);
}

}  // namespace playtest

namespace support {

/// The real game in a data folder of its own. The test fails if the game missed any asset.
class SceneTest : public ::testing::Test {
protected:
    ~SceneTest() override { quit(); }

    /// Launches the game on first use; change `options` before that.
    playtest::Session& session() {
        if (!session_) session_.emplace(options);
        return *session_;
    }
    game::Game& game() { return session().game(); }
    playtest::Look look() { return session().look(); }

    /// Exits; the next `session()` launches the game again on the same files.
    void quit() {
        if (!session_) return;
        session_->system(engine::SystemEvent::Exit);
        std::set<std::string> missing = session_->missingAssets();
        if (mayBeMissing) std::erase_if(missing, mayBeMissing);
        EXPECT_THAT(missing, ::testing::IsEmpty());
        session_.reset();
    }

    /// Runs `check` on the same files in a game on a phone at 1136 x 640, then on the "iPad".
    void inBothLayouts(const std::function<void()>& check) {
        for (const auto& [device, size] :
             {std::pair{"iPhone", engine::Size{1136, 640}}, {"iPad", {1024, 768}}}) {
            SCOPED_TRACE(device);
            quit();
            options.device = device;
            options.size = size;
            check();
        }
    }

    /// Runs the game until a look at the screen matches: `ASSERT_TRUE(soon(InScene("menu")))`.
    [[nodiscard]] ::testing::AssertionResult soon(
        const ::testing::Matcher<const playtest::Look&>& matcher,
        engine::Millis limit = engine::Millis(10'000)) {
        if (session().waitUntil([&] { return matcher.Matches(session().glance()); }, limit)) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "waited for a screen that "
               << ::testing::DescribeMatcher<const playtest::Look&>(matcher) << ", and saw "
               << toJson(session().glance());
    }

    /// Changes the saved game behind the game's back.
    void sql(const std::string& statement) {
        session();
        SQLite::Database(dataDir.path() / data::kDatabaseFile, SQLite::OPEN_READWRITE)
            .exec(statement);
    }

    /// From now on every `operation` ("UPDATE ON table") fails.
    void refuse(const std::string& operation) {
        sql("CREATE TRIGGER \"" + operation + "\" BEFORE " + operation +
            " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }

    TempDir dataDir;
    playtest::Options options{.dataDir = dataDir.path()};
    /// The assets that a damaged save names, which the game asks for in vain.
    std::function<bool(const std::string&)> mayBeMissing;

private:
    std::optional<playtest::Session> session_;
};

/// The texts whose centres lie in a part of the screen, in reading order, each followed by ";".
inline std::string readArea(const playtest::Look& look, const engine::Box& area) {
    auto seen = look.texts;
    std::erase_if(seen, [&](const auto& text) { return !area.contains(text.box.centre()); });
    std::ranges::sort(seen, {}, [](const auto& text) {
        return std::pair{std::lround(text.box.centre().y / 4), text.box.left};
    });
    std::string line;
    for (const auto& text : seen) line += text.name + ";";
    return line;
}

// Matchers of a playtest::Look. A name may itself be a matcher: `ShowsText(HasSubstr("Points"))`.

template <class List, class Name>
bool anyNamed(const List& list, const Name& name) {
    return std::ranges::any_of(list,
                               [&](const auto& item) { return ::testing::Value(item.name, name); });
}

MATCHER_P(InScene, name, "") {
    return arg.scene == name;
}

/// Takes a kit::Layer.
MATCHER_P(AtLayer, layer, "") {
    return arg.levelT == static_cast<int>(layer);
}

MATCHER_P(ShowsText, text, "") {
    return anyNamed(arg.texts, text);
}

MATCHER_P(ShowsImage, file, "") {
    return anyNamed(arg.images, file);
}

MATCHER_P(HasBody, name, "") {
    return anyNamed(arg.bodies, name);
}

MATCHER_P(ShowsDialog, title, "") {
    return arg.dialog && ::testing::Value(arg.dialog->title, title);
}

MATCHER_P(Played, file, "") {
    return ::testing::Value(arg.sounds, ::testing::Contains(file));
}

MATCHER_P2(Called, service, call, "") {
    return std::ranges::any_of(
        arg.calls, [&](const auto& made) { return made.service == service && made.call == call; });
}

}  // namespace support
