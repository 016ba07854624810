/*
 * Draws a dark rounded panel with a wheel of fading spokes, computed from the time alone, so no
 * state is kept between frames.
 */
#include "platform/desktop/activity_indicator.hpp"

namespace platform {

using namespace std::chrono_literals;

void paintActivityIndicator(engine::Painter& painter, engine::Size screen, engine::Millis now) {
    constexpr int kSpokes = 12;
    constexpr engine::Box kSpoke{-1.5F, -18, 1.5F, -9};
    const engine::Vec2 centre{screen.width / 2, screen.height / 2};

    painter.figure({engine::Box::around(centre, {64, 64}), 14, engine::rgb(12, 18, 28, 200)}, {});
    // The bright spoke moves on every 80 ms, which makes a full turn of 12 spokes in 960 ms.
    const int brightest = static_cast<int>(now / 80ms) % kSpokes;
    for (int behind = 0; behind < kSpokes; ++behind) {
        const float degrees = 360.0F * static_cast<float>(brightest - behind) / kSpokes;
        // Falls from 1 at the brightest spoke to about 0.22 at the last.
        const float alpha = 1 - 0.85F * static_cast<float>(behind) / kSpokes;
        painter.figure({kSpoke, 1.5F, engine::kWhite},
                       {engine::Transform::placing(centre, degrees), alpha});
    }
}

}  // namespace platform
