#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "kit/scene.hpp"
#include "tests/support/scene_test.hpp"

namespace support {

using namespace std::chrono_literals;

/// For the scenes in which a ball is kicked, on the default screen.
class KickingTest : public SceneTest {
protected:
    using Vec2 = engine::Vec2;

    static constexpr float kW = 568;
    static constexpr float kH = 320;

    /// The opening tap and the countdown.
    void kickOff() {
        session().tap({100, 100});
        session().wait(3700ms);
    }

    engine::Body& body(std::string_view name) {
        for (const auto& body : session().runtime().physics().bodies()) {
            if (body->myName() == name) return *body;
        }
        throw std::invalid_argument("no such body");
    }
    engine::Body& ball() { return body("ball"); }
    Vec2 ballPlace() { return ball().node().position(); }

    /// How far short of the ball's centre a kicking finger stops.
    float kickReach = 20;

    /// A finger that runs at the ball's centre with this velocity.
    void kick(Vec2 velocity) {
        const Vec2 end = ballPlace() - velocity * (kickReach / velocity.length());
        session().flick(end - velocity * 0.05F, end, 50ms);
    }

    /// A kick whose push is over, before `putBall`.
    void kickUp() {
        kick({0, -600});
        session().wait(engine::kStep);
    }

    /// Stages what a finger could bring about only by luck.
    void putBall(Vec2 place, Vec2 velocity = {}) {
        ball().node().setPosition(place);
        ball().setVelocity(velocity);
        ball().setSpin(0);
    }
    void bounceOffCrossbar() {
        putBall(body("Traversa").node().position() - Vec2{40, 0}, {300, 0});
        session().wait(200ms);
    }
    /// Sends the ball over the goal line, at a little more than this speed.
    void crossLine(float y, float speed) {
        putBall({body("sensor").node().x() - 20, y}, {speed + 5, 0});
        session().wait(50ms);
    }

    /// Until the ball has left the screen and the next is served, or play has stopped.
    void awaitBallOut() {
        Vec2 last = ballPlace();
        ASSERT_TRUE(session().waitUntil([&] {
            return !playing() || (ballPlace() - std::exchange(last, ballPlace())).length() > 60;
        }));
    }
    /// Kicks the ball off the left edge, from wherever it was served.
    void miss() {
        putBall({100, 150});
        session().wait(engine::kStep);
        kick({-1800, 0});
        awaitBallOut();
    }

    bool playing() { return session().runtime().physics().running(); }

    void logIn(const std::string& name) {
        session().enter("cambiaScena");
        game().online.login(session().runtime().stage(), {.sbloccaTorneo = [] {}});
        ASSERT_TRUE(soon(ShowsDialog(::testing::_)));
        session().answer(name);
        ASSERT_TRUE(session().waitUntil([&] { return game().online.facebook.my_login; }));
    }

    /// The paths posted to the social graph since the last look.
    std::vector<std::string> posts() {
        std::vector<std::string> paths;
        for (const playtest::Call& call : look().calls) {
            for (const auto& argument : call.args) {
                const auto* text = std::get_if<std::string>(&argument);
                if (text && text->starts_with("me/fennimax_kq:")) paths.push_back(*text);
            }
        }
        return paths;
    }
};

}  // namespace support
