/*
 * Checks that pixelsInBands() turns transformed bands into pixel rectangles without gaps or
 * overlaps. The first test counts how often each pixel is covered and compares that with the
 * pixel's centre mapped back into the unit square; the second pins down merging and clipping.
 */
#include "platform/graphics/band_pixels.hpp"

#include <gtest/gtest.h>

namespace {

using engine::Box;
using engine::Transform;
using engine::Vec2;
using platform::PixelRect;

/// Bands that tile a square, meeting each other at edges and at corners of others.
std::vector<Box> tiles() {
    const std::array<float, 6> rows{0, 0.13F, 0.4F, 0.41F, 0.77F, 1};
    std::vector<Box> bands;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // The split moves from 0.3 to 0.7 down the rows, so the corners of one row fall on the
        // edges of the next. The row from 0.4 to 0.41 is about half a pixel high at the size used
        // below.
        const float split = 0.2F + 0.1F * static_cast<float>(i);
        bands.push_back({0, rows[i - 1], split, rows[i]});
        bands.push_back({split, rows[i - 1], 1, rows[i]});
    }
    return bands;
}

TEST(BandPixels, EveryPixelWithinTheBandsIsShownOnceAtAnyAngle) {
    constexpr PixelRect kWithin{0, 0, 120, 100};
    const std::vector<Box> bands = tiles();
    for (const float angle : {0.0F, 3.0F, 17.0F, 45.0F, 90.0F, 133.0F, 180.0F, 270.0F, 301.0F}) {
        const Transform toPixels = Transform::placing({60.3F, 50.45F}, angle, {71.3F, 53.9F}) *
                                   Transform::placing({-0.5F, -0.5F});
        std::vector<int> shown(kWithin.width * kWithin.height);
        for (const PixelRect& rect : platform::pixelsInBands(bands, toPixels, kWithin)) {
            for (int y = rect.y; y < rect.y + rect.height; ++y) {
                for (int x = rect.x; x < rect.x + rect.width; ++x)
                    ++shown.at(y * kWithin.width + x);
            }
        }
        const Transform back = toPixels.inverse();
        for (int y = 0; y < kWithin.height; ++y) {
            for (int x = 0; x < kWithin.width; ++x) {
                const Vec2 at = back.apply(Vec2{x + 0.5F, y + 0.5F});
                // Distance to the nearest side of the unit square, negative outside. Centres
                // almost on a side are skipped, since rounding may put them either way.
                const float inside = std::min({at.x, at.y, 1 - at.x, 1 - at.y});
                if (std::abs(inside) < 1e-4F) continue;
                ASSERT_EQ(shown[y * kWithin.width + x], inside > 0 ? 1 : 0)
                    << x << "," << y << " at " << angle << " degrees";
            }
        }
    }
}

TEST(BandPixels, RunsAlikeBecomeOneRectangleCutToTheLimits) {
    const std::vector<Box> bands{{0, 0, 0.5F, 0.5F}, {0.5F, 0, 1, 0.5F}, {0, 0.5F, 1, 1}};
    const auto rects =
        platform::pixelsInBands(bands, Transform::placing({-2, 3}, 0, {10, 8}), {0, 0, 50, 50});
    // The square spans x -2 to 8 and y 3 to 11. Cut at x 0, that leaves 8 by 8 pixels, and the
    // three bands leave no division in it.
    EXPECT_EQ(rects, (std::vector<PixelRect>{{0, 3, 8, 8}}));
}

}  // namespace
