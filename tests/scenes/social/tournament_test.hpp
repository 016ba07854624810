#pragma once

#include <algorithm>
#include <atomic>

#include "server/server.hpp"
#include "tests/support/kicking_test.hpp"

namespace scenes {

using namespace support;
using namespace testing;
using kit::Layer;

inline constexpr const char* kHub = "prova_facebook3";
inline constexpr const char* kPlayButton = "tasto_resume.png";

/// One of several games in a test, each with its own data folder.
class Player : public KickingTest {
public:
    using KickingTest::posts, KickingTest::miss;
    using SceneTest::game, SceneTest::look, SceneTest::options, SceneTest::quit;
    using SceneTest::session, SceneTest::soon, SceneTest::sql, SceneTest::refuse;

    /// Logs in at the mode choice, and stays there.
    void join(const server::Server& server, const std::string& name) {
        options.server = server.address();
        for (const auto& card : game().db.get_spiegazioni()) {
            EXPECT_TRUE(card.id == 14 || game().db.markTutorialDone(card.id));
        }
        session().enter("level_select");
        session().wait(1s);
        session().tapText(texts().login);
        ASSERT_TRUE(soon(ShowsDialog(_)));
        session().answer(name);
        session().wait(1s);
        ASSERT_TRUE(game().online.facebook.my_login);
    }

    /// From the mode choice.
    void openHub() {
        session().tap({kW * 3 / 4, kH / 2});
        ASSERT_TRUE(soon(InScene(kHub)));
        session().wait(1500ms);
        if (!game().db.tutorialDone(14)) tapAndWait({100, 200});
    }

    void restart() {
        quit();
        session().enter("level_select");
        session().wait(2s);
    }

    void tapAndWait(Vec2 point) {
        session().tap(point);
        session().wait(800ms);
    }
    void pressText(std::string_view text) { tapAndWait(look().text(text).value().box.centre()); }
    void pressImage(std::string_view file) { tapAndWait(look().image(file).value().box.centre()); }

    void startMatch() {
        session().tapImage(kPlayButton);
        ASSERT_TRUE(soon(InScene("level_sfida")));
    }

    /// Kicks off, and sends the first ball over the line at this speed.
    void scoreOnce(float speed) {
        kickOff();
        session().wait(400ms);
        kickUp();
        crossLine(kH - 80, speed);
        awaitBallOut();
    }

    /// With one goal, and back to the hub.
    void finishMatch(float speed) {
        scoreOnce(speed);
        for (int balls = 1; balls < 10; ++balls) miss();
        session().wait(2s);
        session().tapImage("tasto_select.png");
        ASSERT_TRUE(soon(InScene(kHub)));
        session().wait(1500ms);
    }

    /// The texts whose centres lie in a part of the screen, in reading order.
    std::string read(const engine::Box& area) { return readArea(session().glance(), area); }
    std::string tabs() { return read({kW - 245, 10, kW, 53}); }
    std::string list() { return read({kW - 245, 53, kW, 215}); }
    std::string podium() { return read({0, 55, kW - 245, 230}); }

    /// The pictures of the ranking strip, from the left.
    std::vector<std::string> strip() {
        auto seen = session().glance().images;
        std::erase_if(seen, [](const auto& image) {
            return image.box.top < kH - 90 || !image.name.ends_with(".jpg");
        });
        std::ranges::sort(seen, {}, [](const auto& image) { return image.box.left; });
        std::vector<std::string> files;
        for (const auto& image : seen) files.push_back(image.name);
        return files;
    }

    std::string id() { return game().db.get_me().value().id; }
    std::string photo() { return id() + ".jpg"; }

private:
    data::TestiMenu texts() { return game().db.menuTexts(game().db.language()); }
    void TestBody() override {}
};

/// The real server on loopback, with a clock that the test sets.
class Tournament : public Test {
protected:
    Tournament() { startServer(); }

    /// On the same port as before, if it has run already.
    void startServer() {
        server.emplace(server::Options{
            .port = port_, .dataDir = serverDir_.path(), .clock = [this] { return now.load(); }});
        port_ = server->port();
    }

    std::atomic<std::int64_t> now = playtest::Options{}.time;

private:
    support::TempDir serverDir_;
    int port_ = 0;

protected:
    std::optional<server::Server> server;
    Player ann;
    Player bob;
};

}  // namespace scenes
