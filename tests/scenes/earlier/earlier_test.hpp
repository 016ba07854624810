#pragma once

#include <algorithm>

#include "data/social.hpp"
#include "kit/scene.hpp"
#include "tests/scenes/earlier/fake_server.hpp"
#include "tests/support/scene_test.hpp"

namespace scenes {

using namespace support;
using namespace testing;
using namespace std::chrono_literals;
using kit::Layer;

inline constexpr float kW = 568;
inline constexpr float kH = 320;

/// A game whose servers are played by the test. Its player is "1", once logged in or seeded.
class EarlierTest : public SceneTest {
protected:
    EarlierTest() {
        options.server = fake.address();
        fake.on("/graph/login", R"({"access_token":")" + std::string(64, 'a') + "\"}");
        fake.on("/graph/me", profile("1", "Ann"));
        fake.on("/zentorra/register_user.php", "1");
    }

    static std::string profile(const std::string& id, const std::string& name) {
        return fmt::format(R"({{"id":"{}","name":"{}","picture":{{"data":{{"url":"{}"}}}}}})", id,
                           name, "http://127.0.0.1:1/" + id + ".jpg");
    }

    /// Taps the login at the mode choice, up to the network's dialog.
    void startLogin() {
        for (const auto& card : game().db.get_spiegazioni()) {
            EXPECT_TRUE(card.id == 14 || game().db.markTutorialDone(card.id));
        }
        session().enter("level_select");
        session().wait(1s);
        session().tapText(game().db.menuTexts(game().db.language()).login);
        ASSERT_TRUE(soon(ShowsDialog(_)));
    }

    /// Logs in at the mode choice.
    void logIn(const std::string& name = "Ann") {
        startLogin();
        session().answer(name);
        ASSERT_TRUE(session().waitUntil([&] { return game().online.facebook.my_login; }, 5s));
    }

    /// The player without a login, with these friends: "id:wins" each.
    void seedPlayers(const std::vector<std::string>& players) {
        sql("INSERT INTO mio_profilo VALUES (1, '1', 'Ann', '0', 1)");
        for (const std::string& player : players) {
            const auto colon = player.find(':');
            sql(fmt::format("INSERT INTO amici VALUES ('{0}', 'N{0}', 0, {1}, {1}, 0)",
                            player.substr(0, colon), player.substr(colon + 1)));
        }
    }

    void skipTutorial(int card) {
        sql(fmt::format("UPDATE spiegazioni SET fatto = 1 WHERE id = {}", card));
    }

    /// The texts whose centres lie in a part of the screen, in reading order.
    std::string read(const engine::Box& area) { return readArea(session().glance(), area); }

    /// The arguments of each of these calls since the last look, as text.
    std::vector<std::string> calls(const std::string& call) {
        std::vector<std::string> made;
        for (const playtest::Call& c : look().calls) {
            if (c.call != call) continue;
            std::string args;
            for (const auto& arg : c.args) {
                args += std::visit(
                    [](const auto& value) -> std::string {
                        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                            return value;
                        } else {
                            return std::to_string(value);
                        }
                    },
                    arg);
                args += ";";
            }
            made.push_back(args);
        }
        return made;
    }

    FakeServer fake;
};

}  // namespace scenes
