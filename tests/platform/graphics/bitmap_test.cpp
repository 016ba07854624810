/*
 * Compares the ways of getting a Bitmap: from a file, from bytes in memory, and from a file that
 * is halved while it is read. The result of halving whole pictures in memory is the reference, and
 * damaged or absent files must give an empty bitmap.
 */
#include "platform/graphics/bitmap.hpp"

#include <fstream>

#include <gtest/gtest.h>

#include "tests/platform/graphics/drawn_assets.hpp"

namespace {

using platform::Bitmap;
using platform::Pixel;

// Takes the bitmap by value, so the caller's stays whole for the next comparison.
Bitmap halvedInMemory(Bitmap bitmap, int times) {
    for (int i = 0; i < times; ++i) bitmap = bitmap.halved();
    return bitmap;
}

std::string bytesOf(const std::filesystem::path& file) {
    std::string bytes(std::filesystem::file_size(file), '\0');
    std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes));
    return bytes;
}

bool same(const Bitmap& a, const Bitmap& b) {
    // Comes first, so that at() below is never asked for a pixel that `b` lacks.
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.at(x, y) != b.at(x, y)) return false;
        }
    }
    return true;
}

TEST(Bitmap, AFileIsHalvedAsItIsReadAsItWouldBeInMemory) {
    const support::DrawnAssets assets;
    // Odd sides leave a last row or column without a partner, and 1 x 1 must survive four
    // halvings.
    const struct { int width, height; } sizes[] = {{1, 1}, {7, 5}, {8, 3}, {33, 18}};
    for (const auto [width, height] : sizes) {
        const auto file = assets.draw("odd.png", width, height, [](int x, int y) {
            // Colour and alpha both vary by position, so a shifted row or a different weighting
            // shows up.
            return Pixel{static_cast<std::uint8_t>(x * 37 % 256),
                         static_cast<std::uint8_t>(y * 53 % 256), 200,
                         static_cast<std::uint8_t>((x + y) * 29 % 256)};
        });
        const Bitmap whole = Bitmap::load(file);
        ASSERT_TRUE(same(whole, Bitmap::decode(bytesOf(file)))) << width << " x " << height;
        for (const int halvings : {1, 2, 4}) {
            EXPECT_TRUE(same(Bitmap::load(file, halvings), halvedInMemory(whole, halvings)))
                << width << " x " << height << ", halved " << halvings;
        }
    }
}

TEST(Bitmap, ACutOffFileIsEmpty) {
    const support::DrawnAssets assets;
    const auto file = assets.fill("whole.png", 64, 64);
    const std::string bytes = bytesOf(file);
    // PNG's signature and header take the first 33 bytes, so the size can still be read and only
    // the pixel data breaks off.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), 60);
    EXPECT_TRUE(Bitmap::load(file, 1).empty());
    EXPECT_TRUE(Bitmap::load(assets.path() / "absent.png").empty());
}

}  // namespace
