/*
 * Checks how MediaLibrary resolves names to pictures, fonts and photos, and what it records as
 * missing. Pictures are looked up by stem and folder inside the assets, while photos are opened by
 * full path and may be refused.
 */
#include "platform/graphics/media_library.hpp"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include "platform/graphics/picture_source.hpp"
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
    // The size comes from the plain file, even though a sharper one of 60 x 40 lies beside it.
    EXPECT_EQ(sky->size, (Size{30, 20}));
    // Case counts, so this name is not found and is listed.
    EXPECT_FALSE(media.picture("Sky.png"));
    // An unknown font is listed too, but text is still measured with another one.
    EXPECT_GT(media.textWidth({"noSuchFont", 10}, "still readable"), 0);
    EXPECT_THAT(media.missing().names(), testing::ElementsAre("Sky.png", "noSuchFont"));
}

TEST(MediaLibrary, AFamilysNamesComeFirstWhenItIsAskedFor) {
    const support::DrawnAssets assets;
    assets.fill("campo_3.png", 568, 70);
    assets.fill("tasto_menu.png", 60, 60);
    assets.fill("campo_3.png", 800, 480, {}, "ambience/screens");
    assets.fill("campo_3@2x.png", 1136, 640, {}, "ambience/screens");
    assets.fill("goals_text.png", 165, 45, {}, "ambience");
    MediaLibrary media(assets.path(), "@2x");
    const auto size = [&](std::string_view file) {
        const auto picture = media.picture(file);
        return picture ? picture->size : Size{};
    };

    // Two pictures share this stem: the bare name gives the one in "family", and the prefix picks
    // the one under "ambience", even in a subfolder.
    EXPECT_EQ(size("campo_3.png"), (Size{568, 70}));
    EXPECT_EQ(size("ambience/campo_3.jpg"), (Size{800, 480}));
    const auto pitch = std::dynamic_pointer_cast<const platform::PictureSource>(
        media.picture("ambience/campo_3.jpg"));
    EXPECT_EQ(pitch->file, "ambience/campo_3.jpg");
    // Pixels come from the "@2x" file, while the size above remains that of the plain one.
    EXPECT_EQ(pitch->normal.pixels, (Size{1136, 640}));
    // A known prefix is a preference, so a picture found only in "family" still answers. An
    // unknown prefix, as in "ambiance", fails although the stem exists.
    EXPECT_EQ(size("ambience/tasto_menu.png"), (Size{60, 60}));
    EXPECT_EQ(size("goals_text.png"), (Size{165, 45}));
    EXPECT_FALSE(media.picture("ambiance/campo_3.png"));
    EXPECT_FALSE(media.picture("ambience/absent.png"));
    EXPECT_THAT(media.missing().names(),
                testing::ElementsAre("ambiance/campo_3.png", "ambience/absent.png"));
}

TEST(MediaLibrary, PhotosFollowTheirFileAndAreNotTrusted) {
    const support::DrawnAssets assets;
    MediaLibrary media(assets.path(), "");

    // fill() writes PNG data, so the picture is loaded and saved over itself to get a real JPEG.
    const auto jpeg = [&](int width, int height) {
        const auto file = assets.fill("7.jpg", width, height);
        const platform::SdlHandle<SDL_Surface> pixels(IMG_Load(file.c_str()));
        IMG_SaveJPG(pixels.get(), file.c_str(), 80);
        return file;
    };

    const auto file = assets.fill("7.jpg", 8, 8);
    const auto before = media.photo(file);
    jpeg(12, 9);
    // `before` is still held here, and the changed file must nevertheless be read anew.
    ASSERT_TRUE(before && media.photo(file));
    EXPECT_EQ(media.photo(file)->size, (Size{12, 9}));

    // Leaves the start of a JPEG without its picture. After it come excessive height, excessive
    // width, an absent file and a folder, which must give no photo either.
    std::filesystem::resize_file(file, 40);
    EXPECT_FALSE(media.photo(file));
    EXPECT_FALSE(media.photo(jpeg(1, 5000)));
    EXPECT_FALSE(media.photo(assets.fill("huge.jpg", 5000, 1)));
    EXPECT_FALSE(media.photo(assets.path() / "absent.jpg"));
    EXPECT_FALSE(media.photo(assets.path()));
}

}  // namespace
