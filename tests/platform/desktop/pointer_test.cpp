/*
 * Feeds mouse presses, moves, lifts and wheel notches to a Pointer and checks the touches it
 * passes on. Recording gathers those touches and works out the kick they amount to, and kickOf()
 * plays a synthetic flick into one so that speeds can be compared across report rates and frame
 * lengths. Input is handed over first and advance() then closes the frame, which is when time
 * moves on for the pointer. The last test is separate and checks how StepClock turns frame times
 * into game steps.
 */
#include "platform/desktop/pointer.hpp"

#include <gtest/gtest.h>

#include "platform/desktop/step_clock.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;
using engine::kStep;
using engine::Millis;
using engine::Touch;
using engine::Vec2;

constexpr Vec2 kBall{284, 200};
constexpr float kKickRadius = 30;
constexpr Vec2 kDirection{0.8F, -0.6F};

// The pointer's callback holds `this`, so a Recording has to stay where it was built. `touches` is
// declared before `pointer` so that it exists by the time the callback can run.
struct Recording {
    /// As the game takes it: from the first move over the ball and the event before that.
    std::optional<Vec2> kick() const {
        // Starts at 1 because a kick needs the event before the move, whatever phase that event
        // has. Fewer than two touches give no kick.
        for (std::size_t i = 1; i < touches.size(); ++i) {
            const Touch& touch = touches[i];
            if (!touch.moved() || (touch.position - kBall).length() > kKickRadius) continue;
            // At least 1 ms, so that two events with the same stamp don't divide by zero.
            const Millis time = std::max(touch.time - touches[i - 1].time, Millis(1));
            return (touch.position - touches[i - 1].position) / float(time / 1s);
        }
        return {};
    }

    std::vector<Touch> touches;
    Pointer pointer{[this](const Touch& touch) { touches.push_back(touch); }};
};

struct Flick {
    double hertz;
    float speed;
    /// From the ball.
    float runUp;
    /// Between the press and the start of the movement.
    Millis rest;
    Millis frame = kStep;
};

/// A mouse reports whole pixels, two to a unit, and whole milliseconds.
std::optional<Vec2> kickOf(const Flick& flick) {
    const auto at = [&](Millis time) {
        const auto seconds = static_cast<float>(std::max(0.0, (time - flick.rest) / 1s));
        // Negative until the run-up is covered: with a run-up of 35 the press lands at (284 - 28,
        // 200 + 21) = (256, 221), and the path then crosses the ball's centre. The clamp above
        // holds the position there during the rest.
        const Vec2 exact = kBall + kDirection * (flick.speed * seconds - flick.runUp);
        return Report{{std::round(exact.x * 2) / 2, std::round(exact.y * 2) / 2},
                      Millis(std::floor(time.count()))};
    };
    Recording recording;
    recording.pointer.press({}, at(0ms));
    const Millis period(1000 / flick.hertz);
    // The movement goes on for 200 units past the ball, so at 300 units/s without run-up or rest
    // it takes about 667 ms.
    const Millis end = flick.rest + 1s * ((flick.runUp + 200) / flick.speed);
    Millis next = period;
    // The first frame ends at 0.7 of its length, which keeps frames and reports out of phase. A
    // frame may get several reports or none: at 1000 Hz many, at 60 Hz sometimes not one.
    for (Millis now = flick.frame * 0.7; next < end; now += flick.frame) {
        for (; next <= now; next += period) recording.pointer.move({}, at(next));
        recording.pointer.advance(flick.frame);
    }
    recording.pointer.lift({}, at(next));
    return recording.kick();
}

TEST(Pointer, AFlickKicksAlikeAtEveryReportRate) {
    // At 7000 units/s and 60 Hz two reports lie about 117 units apart, while the ball's kick zone
    // is 60 across. The pointer has to deliver a move in between, or kick() finds none.
    for (const float speed : {300.0F, 800.0F, 2000.0F, 7000.0F}) {
        for (const float runUp : {0.0F, 35.0F, 70.0F, 150.0F}) {
            // A rest must not count as part of the movement: 30 units timed from a press 311 ms
            // earlier would come out below 100 units/s.
            for (const Millis rest : {0ms, 21ms, 305ms, 311ms}) {
                for (const Millis frame : {kStep, 4 * kStep}) {
                    // Seeded with the true speed, so the ratio below bounds the error against it
                    // as well as the spread between the report rates.
                    std::vector<float> speeds{speed};
                    for (const double hertz : {60, 125, 1000}) {
                        SCOPED_TRACE(testing::Message()
                                     << speed << " units/s at " << hertz << " Hz from " << runUp
                                     << " after " << rest.count() << ", frame " << frame.count());
                        const auto kick = kickOf({hertz, speed, runUp, rest, frame});
                        ASSERT_TRUE(kick) << "jumped over the ball";
                        EXPECT_LT((*kick / kick->length() - kDirection).length(), 0.1);
                        speeds.push_back(kick->length());
                        EXPECT_LT(std::ranges::max(speeds) / std::ranges::min(speeds), 1.1);
                    }
                }
            }
        }
    }
}

TEST(Pointer, ReportsThatShareAStampAreNoCannon) {
    Recording recording;
    Vec2 position = kBall - Vec2{70, 0};
    recording.pointer.press({}, {position, 0ms});
    // Sixteen moves of half a unit make 8 units in 16 ms, or 500 units/s, though the moves of one
    // frame carry the same time.
    for (Millis frame = 16ms; frame < 300ms; frame += 16ms) {
        for (int i = 0; i < 16; ++i) {
            position.x += 0.5F;
            recording.pointer.move({}, {position, frame});
        }
        recording.pointer.advance(16ms);
    }
    EXPECT_NEAR(recording.kick().value().x, 500, 25);
}

TEST(Pointer, AShakyClickIsNoKickButALoneJumpArrives) {
    Recording recording;
    const auto idle = [&] {
        for (int i = 0; i < 5; ++i) recording.pointer.advance(kStep);
    };
    recording.pointer.press({}, {kBall, 0ms});
    recording.pointer.move({}, {kBall + Vec2{1, 0}, 10ms});
    idle();
    // kick() accepts any moved touch within 30 units, so the one-unit tremble must not have been
    // passed on as a move.
    EXPECT_FALSE(recording.kick());

    recording.pointer.move({}, {kBall + Vec2{50, 0}, 110ms});
    idle();
    EXPECT_EQ(recording.touches.back().position, (kBall + Vec2{50, 0}));
    // About 50 units in the 100 ms since the last report. Timed from the press it would be 50 in
    // 110 ms, or 455, outside the tolerance.
    EXPECT_NEAR(recording.kick().value().x, 500, 25);
}

TEST(Pointer, TheWheelPinchesOffTheScreenAndNeverTaps) {
    for (const float notches : {3.0F, -3.0F}) {
        Recording recording;
        recording.pointer.turnWheel(notches);
        for (int i = 0; i < 60; ++i) recording.pointer.advance(kStep);

        const auto& touches = recording.touches;
        const Touch& left = touches.end()[-2];
        const Touch& right = touches.back();
        const float zoom = (right.position - left.position).length() /
                           (touches[1].position - touches[0].position).length();
        EXPECT_GT(notches > 0 ? zoom : 1 / zoom, 1.3);
        // Equal sums mean an unmoved midpoint, so the pinch zooms without panning.
        EXPECT_EQ(left.position + right.position, touches[0].position + touches[1].position);
        EXPECT_NE(left.id, right.id);
        EXPECT_EQ(std::ranges::count(touches, Touch::Phase::Cancelled, &Touch::phase), 2);
        EXPECT_EQ(std::ranges::count(touches, Touch::Phase::Ended, &Touch::phase), 0);
        for (const Touch& touch : touches) EXPECT_LT(touch.position.y, -1000);
    }
}

TEST(Pointer, ARealFingerEndsTheWheelsPinchAndKeepsItAway) {
    Recording recording;
    recording.pointer.turnWheel(1);
    recording.pointer.press({}, {kBall, 0ms});
    recording.pointer.turnWheel(1);
    recording.pointer.advance(kStep);
    // Two touches put the wheel's fingers down, two lift them and one is the real press. The
    // second turn of the wheel adds none while that finger is down.
    ASSERT_EQ(recording.touches.size(), 5U);
    EXPECT_TRUE(recording.touches[2].lifted() && recording.touches[3].lifted());
    EXPECT_EQ(recording.touches[4].position, kBall);
}

TEST(StepClock, KeepsOneSpeedOnEveryDisplayAndDoesNotRaceAfterAStall) {
    for (const int hertz : {30, 60, 144}) {
        StepClock clock;
        int steps = 0;
        // Ten seconds must give 600 steps at any rate: two per frame at 30 Hz, and none in some
        // frames at 144 Hz.
        for (int frame = 0; frame < 10 * hertz; ++frame) steps += clock.advance(Millis(1s) / hertz);
        EXPECT_NEAR(steps, 600, 1) << hertz;

        EXPECT_EQ(clock.advance(20s), StepClock::kMostStepsAtOnce);
        // The rest of the stall is dropped, not saved up for later frames.
        EXPECT_EQ(clock.advance(0ms), 0);
    }
}

}  // namespace
}  // namespace platform
