#include "platform/graphics/media_library.hpp"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include "platform/graphics/sdl_handle.hpp"
#include "tests/platform/graphics/drawn_assets.hpp"

namespace {

using engine::Size;
using platform::MediaLibrary;

TEST(MediaLibrary, FindsPicturesByStemAndListsTheMissing) {
    const support::DrawnAssets assets;
    assets.fill("sky.png", 30, 20);
    assets.fill("sky@2x.png", 60, 40);
    MediaLibrary media(assets.path(), "@2x");

    const auto sky = media.picture("sky.jpg");
    ASSERT_TRUE(sky);
    EXPECT_EQ(sky->file, "sky.jpg");
    EXPECT_EQ(sky->size, (Size{30, 20}));
    EXPECT_FALSE(media.picture("Sky.png"));
    EXPECT_GT(media.textWidth({"noSuchFont", 10}, "still readable"), 0);
    EXPECT_THAT(media.missing().names(), testing::ElementsAre("Sky.png", "noSuchFont"));
}

TEST(MediaLibrary, PhotosFollowTheirFileAndAreNotTrusted) {
    const support::DrawnAssets assets;
    MediaLibrary media(assets.path(), "");

    const auto jpeg = [&](int width, int height) {
        const auto file = assets.fill("7.jpg", width, height);
        const platform::SdlHandle<SDL_Surface> pixels(IMG_Load(file.c_str()));
        IMG_SaveJPG(pixels.get(), file.c_str(), 80);
        return file;
    };

    const auto file = assets.fill("7.jpg", 8, 8);
    const auto before = media.photo(file);
    jpeg(12, 9);
    ASSERT_TRUE(before && media.photo(file));
    EXPECT_EQ(media.photo(file)->size, (Size{12, 9}));

    std::filesystem::resize_file(file, 40);
    EXPECT_FALSE(media.photo(file));
    EXPECT_FALSE(media.photo(jpeg(1, 5000)));
    EXPECT_FALSE(media.photo(assets.fill("huge.jpg", 5000, 1)));
    EXPECT_FALSE(media.photo(assets.path() / "absent.jpg"));
    EXPECT_FALSE(media.photo(assets.path()));
}

}  // namespace
