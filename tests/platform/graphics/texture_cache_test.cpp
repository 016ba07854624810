#include "platform/graphics/texture_cache.hpp"

#include <gtest/gtest.h>

namespace {

using platform::Texture;
using platform::TextureCache;

constexpr std::size_t kMegabyte = 1 << 20;

Texture of(std::size_t bytes) {
    return {.bytes = bytes};
}

/// Asks for a texture of `bytes`, and returns what the cache held while it was being made.
std::size_t heldWhileMaking(TextureCache& cache, const std::string& key, std::size_t bytes) {
    std::size_t held = 0;
    cache.get(
        key, TextureCache::kWhileThereIsRoom,
        [&] {
            held = cache.bytes();
            return of(bytes);
        },
        bytes);
    return held;
}

TEST(TextureCache, OldTexturesMakeRoomBeforeANewOneIsMade) {
    TextureCache cache;
    cache.setBudget(3 * kMegabyte);
    for (const char* key : {"a", "b", "c"}) heldWhileMaking(cache, key, kMegabyte);
    cache.endFrame();

    // Later in the frame a picture of the last one may be asked for, and would be made again.
    EXPECT_EQ(heldWhileMaking(cache, "d", 2 * kMegabyte), 3 * kMegabyte);
    cache.endFrame();
    EXPECT_EQ(cache.bytes(), 3 * kMegabyte) << "a and b went at the end of the frame";

    EXPECT_EQ(heldWhileMaking(cache, "e", 2 * kMegabyte), 2 * kMegabyte) << "c went first";
    cache.endFrame();
    EXPECT_EQ(heldWhileMaking(cache, "f", 4 * kMegabyte), 2 * kMegabyte);
    EXPECT_NE(cache.find("e"), nullptr);
    ASSERT_NE(cache.find("f"), nullptr) << "larger than the budget, and still kept for the frame";
    EXPECT_EQ(cache.bytes(), 6 * kMegabyte);
    cache.endFrame();
    EXPECT_EQ(cache.bytes(), 6 * kMegabyte) << "both were used";
}

}  // namespace
