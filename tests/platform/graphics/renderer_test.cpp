/*
 * Draws small scenes into an offscreen target and checks the captured pixels along with the
 * renderer's counts of draw calls, loads and bytes. The Drawing fixture makes pictures whose
 * colours tell which file or part was used; frame() runs a paint function within Renderer::draw()
 * and returns the result. Scenes are given in content units and read back in pixels, mostly at two
 * pixels to a unit. Textures and mask sheets outlive a frame, so several tests draw repeatedly and
 * compare the counts between frames.
 */
#include "platform/graphics/renderer.hpp"

#include <gmock/gmock.h>

#include "platform/graphics/media_library.hpp"
#include "platform/graphics/offscreen.hpp"
#include "tests/platform/graphics/drawn_assets.hpp"

namespace {

using namespace engine;
using namespace platform;

constexpr Size kContent{100, 50};
constexpr Size kPixels{200, 100};
constexpr Box kScreen{0, 0, 100, 50};
constexpr Pixel kBlackPixel{0, 0, 0, 255};
constexpr Pixel kWhitePixel{255, 255, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

MATCHER_P3(Near, r, g, b, "") {
    // Allows each channel to be off by 8 for blending and rounding. Alpha is not compared.
    return std::max({std::abs(arg.r - r), std::abs(arg.g - g), std::abs(arg.b - b)}) <= 8;
}

/// Two pixels to a unit.
class Drawing : public testing::Test {
protected:
    explicit Drawing(Offscreen::Driver driver = Offscreen::Driver::BestAvailable)
        : offscreen(kPixels, driver) {
        // White marks what a mask lets through; the black corners are opaque, so a mask goes by
        // brightness too. Drawn 40 units wide, one texel meets one pixel and the disc has a radius
        // of 38 pixels.
        assets.draw("disc.png", 80, 80, [](int x, int y) {
            return std::hypot(x - 39.5, y - 39.5) < 38 ? kWhitePixel : kBlackPixel;
        });
        assets.draw("sheet.png", 8, 4, [](int x, int) { return x < 4 ? kRed : kBlue; });
        assets.draw("edge.png", 4, 4, [](int x, int) { return x < 2 ? kWhitePixel : Pixel{}; });
        assets.draw("stripes.png", 256, 256,
                    [](int x, int) { return x % 8 < 4 ? kWhitePixel : kBlackPixel; });
        // Colours are stored multiplied by their alpha, so one layer over black shows as 128. Two
        // layers would give about 192 and a gap 0, which makes seams easy to tell.
        assets.fill("glass.png", 5, 5, {128, 128, 128, 128});
        // Three files of one picture, told apart by colour: black for the plain one, red for "@2x"
        // and blue for "@zoom".
        assets.fill("state.png", 10, 10, kBlackPixel);
        assets.fill("state@2x.png", 20, 20, kRed);
        assets.fill("state@zoom.png", 80, 80, kBlue);
        for (int i = 0; i < 6; ++i) assets.fill("wide" + std::to_string(i) + ".png", 8192, 100);
        media.emplace(assets.path(), "@2x");
        renderer.emplace(offscreen.renderer(), *media);
    }

    // `painter` is set for the length of the paint function, so the helpers below may be called
    // only from inside it. Draws every time, as no Redraw is passed.
    Bitmap frame(const std::function<void()>& paint, Size content = kContent) {
        renderer->draw({content, kPixels}, [&](Painter& current) {
            painter = &current;
            paint();
        });
        return offscreen.capture();
    }
    void picture(const std::string& file, Box box, Box part = {0, 0, 1, 1}) {
        painter->picture(*media->picture(file), part, box, kWhite, {});
    }
    void rect(Box box, Fill fill) { painter->figure({box, 0, fill}, {}); }
    void pushDisc(Vec2 centre) {
        painter->pushMask(*media->picture("disc.png"), Box::around(centre, {40, 40}), {});
    }
    // Draws the text centred on (50, 25) and returns its size in units before `scale` is applied.
    Size text(const std::string& string, Fill fill = kWhite, float scale = 1,
              const char* font = "myCooper") {
        const auto layout = Typesetter(*media).layOut(string, {{font, 14}});
        painter->text(*layout, fill, false, {Transform::placing({50, 25}, 0, {scale, scale})});
        return layout->size;
    }

    support::DrawnAssets assets;
    Offscreen offscreen;
    std::optional<MediaLibrary> media;
    std::optional<Renderer> renderer;
    Painter* painter = nullptr;
};

// Works on a copy, as turning it into a mask changes the pixels. Gives the rectangle around what
// is not black.
PixelRect litPart(Bitmap screen) {
    screen.turnIntoMask();
    return screen.ink();
}

class EitherDriver : public Drawing, public testing::WithParamInterface<Offscreen::Driver> {
protected:
    EitherDriver() : Drawing(GetParam()) {}
};

TEST_P(EitherDriver, MasksAndClipsNest) {
    const Bitmap screen = frame([&] {
        rect({0, 0, 100, 49}, rgb(0, 0, 255));
        painter->pushClip({0, 0, 100, 35});
        // In pixels the discs stand at x 50 and 100, each with a radius of 38, and the clip ends
        // at row 70. A pixel takes the white only where both discs cover it: x 75 is 25 from
        // either centre, while x 120 is 70 from the outer one.
        pushDisc({25, 25});
        rect(kScreen, rgb(255, 0, 0));
        pushDisc({50, 25});
        rect(kScreen, rgb(255, 255, 255, 128));
        painter->popMask();
        painter->popMask();
        painter->popClip();
        // Reaches from x 140 to 220 on a screen of 200, so part of this mask has no pixels. It is
        // pushed after the outer clip was popped, so row 80 is drawn again.
        pushDisc({90, 25});
        rect(kScreen, rgb(255, 0, 0, 128));
        painter->popMask();
    });
    EXPECT_EQ(screen.at(30, 50), kRed);
    EXPECT_EQ(screen.at(16, 16), kBlue) << "the mask's black corner";
    EXPECT_THAT(screen.at(75, 50), Near(255, 128, 128)) << "translucent, within both masks";
    EXPECT_EQ(screen.at(120, 50), kBlue) << "within the inner mask only";
    EXPECT_EQ(screen.at(50, 69), kRed);
    EXPECT_EQ(screen.at(50, 70), kBlue) << "below the clip";
    EXPECT_THAT(screen.at(190, 80), Near(128, 0, 127)) << "translucent, and over the screen's edge";
}

INSTANTIATE_TEST_SUITE_P(Drawing, EitherDriver,
                         testing::Values(Offscreen::Driver::BestAvailable,
                                         Offscreen::Driver::Software));

TEST_F(Drawing, ContentIsLetterboxed) {
    const Size square{50, 50};
    // The content takes 100 of the 200 pixels across, leaving bars of 50. The figure reaches far
    // beyond the content and must not spill into them.
    const Bitmap screen = frame([&] { rect({-100, -100, 200, 200}, kWhite); }, square);
    EXPECT_EQ(screen.at(49, 50), kBlackPixel);
    EXPECT_EQ(screen.at(50, 50), kWhitePixel);
    EXPECT_EQ(screen.at(150, 50), kBlackPixel);
    EXPECT_EQ(Viewport(square, kPixels).toContent({150, 100}), (Vec2{50, 50}));
}

TEST_F(Drawing, FiguresHaveGradientsStrokesAndSmoothCorners) {
    const Bitmap screen = frame([&] {
        rect({0, 0, 50, 50}, {rgb(255, 0, 0), rgb(0, 0, 255), Fill::Direction::Right});
        // A radius of half the side makes a circle, from pixel 110 to 190 and 10 to 90. The stroke
        // straddles the edge by 2 units on either side, so row 8 is white although the figure
        // begins at row 10.
        painter->figure({{55, 5, 95, 45}, 20, rgb(255, 0, 0), {4, kWhite}}, {});
    });
    EXPECT_THAT(screen.at(0, 50), Near(255, 0, 0));
    EXPECT_THAT(screen.at(50, 10), Near(128, 0, 128));
    EXPECT_EQ(screen.at(150, 50), kRed);
    EXPECT_EQ(screen.at(150, 8), kWhitePixel);
    EXPECT_EQ(screen.at(112, 12), kBlackPixel);
    int partlyCovered = 0;
    // Row 7 crosses the outer rim at a shallow angle, so a smooth edge spreads over several
    // pixels. The remainder is zero for pure black and pure white, which leaves the blended ones.
    for (int x = 150; x < 200; ++x) partlyCovered += screen.at(x, 7).g % 255 != 0;
    EXPECT_GE(partlyCovered, 3);
}

TEST_F(Drawing, PicturesShowNoSeamsFringesBleedingOrJags) {
    const Bitmap screen = frame([&] {
        // In pixels the inner edges fall at 20.5, 66.6, 100.2 and 155.5, so neighbours meet inside
        // a pixel.
        const std::array<float, 6> edges{0, 10.25F, 33.3F, 50.1F, 77.75F, 100};
        for (std::size_t i = 1; i < edges.size(); ++i) {
            picture("glass.png", {edges[i - 1], 0, edges[i], 10});
        }
        rect({0, 10, 100, 20}, kWhite);
        // White on white: any grey would come from the transparent half mixing into the edge.
        picture("edge.png", {0, 10, 100, 20});
        // Shows the blue half only, so a trace of red at the left would be the neighbouring texels
        // bleeding in.
        picture("sheet.png", {0, 20, 100, 30}, {0.5F, 0, 1, 1});
        // Squeezes 256 texels into 22 pixels, more than one whole stripe pair per pixel, so the
        // average is an even grey. The check takes x % 22 to stay within the picture.
        picture("stripes.png", {0, 30, 11, 41});
    });
    for (int x = 0; x < screen.width(); ++x) {
        ASSERT_THAT(screen.at(x, 10), Near(128, 128, 128)) << x;
        ASSERT_THAT(screen.at(x, 30), Near(255, 255, 255)) << x;
        ASSERT_EQ(screen.at(x, 50), kBlue) << x;
        ASSERT_THAT(screen.at(x % 22, 70), Near(128, 128, 128)) << x;
    }
}

TEST_F(Drawing, TheZoomFileHoldsNoFrameUpAndIsKeptOnlyWhileMagnified) {
    // Ten units are 20 pixels, just what the "@2x" file has. Forty units are 80 pixels, which only
    // the "@zoom" file can fill sharply.
    const auto small = [&] { picture("state.png", {0, 0, 10, 10}); };
    EXPECT_EQ(frame(small).at(5, 5), kRed);
    const std::size_t bytes = renderer->stats().textureBytes;
    const auto large = [&] { picture("state.png", {0, 0, 40, 40}); };
    // The first magnified frame still shows the red texture: it doesn't wait for the larger file,
    // which arrives while sharpening() is true.
    EXPECT_EQ(frame(large).at(5, 5), kRed);
    while (renderer->sharpening()) frame(large);
    EXPECT_EQ(frame(large).at(5, 5), kBlue);
    // Another size of it stands in, rather than the blurred one.
    EXPECT_EQ(frame([&] { picture("state.png", {0, 0, 20, 20}); }).at(5, 5), kBlue);
    while (renderer->sharpening()) frame(small);
    // Enough frames at normal size for the large texture to be given up, which brings the byte
    // count back to where it was.
    for (int i = 0; i < 30; ++i) frame(small);
    EXPECT_EQ(renderer->stats().textureBytes, bytes);
}

TEST_F(Drawing, APictureFirstDrawnAfterOthersShowsItsOwnColours) {
    // One picture per frame, each with a pixel whose colour is known. The sheet comes twice: 40
    // pixels wide, where x 35 is in its blue half, and 80 wide, where x 10 is in the red one.
    const struct {
        const char* file;
        Box box;
        engine::Vec2 pixel;
        Pixel colour;
    } turns[] = {
        {"state.png", {0, 0, 10, 10}, {5, 5}, kRed},
        {"sheet.png", {0, 0, 20, 10}, {35, 5}, kBlue},
        {"stripes.png", {0, 0, 128, 128}, {2, 2}, kWhitePixel},
        {"glass.png", {0, 0, 10, 10}, {5, 5}, Pixel{128, 128, 128, 255}},
        {"sheet.png", {0, 0, 40, 20}, {10, 10}, kRed},
    };
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.file);
        const Bitmap screen = frame([&] { picture(turn.file, turn.box); });
        EXPECT_THAT(screen.at(static_cast<int>(turn.pixel.x), static_cast<int>(turn.pixel.y)),
                    Near(turn.colour.r, turn.colour.g, turn.colour.b));
    }
}

TEST_F(Drawing, OnlyAFrameThatShowsSomethingElseIsDrawnAgain) {
    float left = 0;
    std::string words = "still";
    Fill inMask = rgb(0, 0, 255);
    Box state{0, 0, 10, 10};
    // Returns what draw() reports: whether the frame was painted or the last one was left
    // standing. The variables are captured by reference, so the changes below show in the next
    // call.
    const auto drawn = [&] {
        return renderer->draw(
            {kContent, kPixels},
            [&](Painter& current) {
                painter = &current;
                rect({left, 0, left + 10, 10}, kWhite);
                text(words);
                pushDisc({25, 25});
                rect(kScreen, inMask);
                painter->popMask();
                picture("state.png", state);
            },
            Redraw::IfChanged);
    };
    EXPECT_TRUE(drawn()) << "the first frame";
    EXPECT_FALSE(drawn());

    // Each change must cause exactly one new frame. The move by 0.25 units is half a pixel and
    // counts too. Losing the textures changes nothing in the scene, yet has to force a redraw.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a figure moved", [&] { left = 0.25F; }},
        {"a text changed", [&] { words = "moved"; }},
        {"a masked layer changed", [&] { inMask = rgb(255, 0, 0); }},
        {"the textures were lost", [&] { renderer->dropTextures(); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_TRUE(drawn()) << what;
        EXPECT_FALSE(drawn()) << what;
    }

    state = {0, 0, 40, 40};
    EXPECT_TRUE(drawn());
    // In the loop below drawn() stands before the `||` so that it runs in each round; behind a
    // true `sharpened` it would be skipped.
    bool sharpened = false;
    while (renderer->sharpening()) sharpened = drawn() || sharpened;
    EXPECT_TRUE(sharpened) << "the zoom file took the coarse texture's place";
    EXPECT_FALSE(drawn());
    EXPECT_EQ(frame([&] { rect(kScreen, kWhite); }).at(5, 5), kWhitePixel) << "always drawn";
}

TEST_F(Drawing, OldPicturesMakeRoomAndHiddenOnesAreNotDrawn) {
    for (int i = 0; i < 6; ++i) {
        frame([&] {
            text("behind");
            picture("wide" + std::to_string(i) + ".png", kScreen);
        });
    }
    // At full size each picture takes 8192 x 100 x 4 = 3,276,800 bytes, so no more than three
    // would fit in these 12 MiB.
    EXPECT_LE(renderer->stats().textureBytes, 12U << 20U);
    // The opaque picture covers the whole screen, so the text behind it costs no call.
    EXPECT_EQ(renderer->stats().drawCalls, 1U);
}

TEST_P(EitherDriver, AnOpaqueMaskClipsUprightOrTurnedAndTakesNoRoom) {
    for (const float angle : {0.0F, 45.0F}) {
        const Bitmap screen = frame([&] {
            // The mask is 60 pixels square around (100, 50). Upright it spans x 70 to 130 and y 20
            // to 80; turned by 45 degrees its top corner is at about 7.6, and (72, 22) lies
            // outside.
            painter->pushMask(*media->picture("wide0.png"), Box::around({}, {30, 30}),
                              Transform::placing({50, 25}, angle, {1, 1}));
            rect(kScreen, rgb(255, 0, 0));
            painter->popMask();
        });
        EXPECT_EQ(screen.at(100, 50), kRed) << angle;
        EXPECT_EQ(screen.at(100, 22), kRed) << angle;
        EXPECT_EQ(screen.at(100, 5), kBlackPixel) << angle;
        EXPECT_EQ(screen.at(72, 22), angle == 0 ? kRed : kBlackPixel) << "a corner";
        // A mask that is white throughout works as a plain shape, so its picture needs no texture.
        EXPECT_LT(renderer->stats().textureBytes, 1024U) << "an 8192 x 100 mask";
    }
}

TEST_P(EitherDriver, AMaskedLayerIsDrawnAgainOnlyWhenItChanges) {
    Fill inMask = rgb(0, 0, 255);
    // Returns the colour at the disc's centre and the calls of that frame. The second run must
    // need fewer, since the masked layer is still in the sheet.
    const auto masked = [&] {
        const Bitmap screen = frame([&] {
            pushDisc({50, 25});
            rect(kScreen, inMask);
            painter->popMask();
        });
        return std::pair{screen.at(100, 50), renderer->stats().drawCalls};
    };
    const auto [first, callsAtFirst] = masked();
    const auto [second, callsAtSecond] = masked();
    EXPECT_EQ(first, kBlue);
    EXPECT_EQ(second, kBlue) << "the sheet kept what it held";
    EXPECT_LT(callsAtSecond, callsAtFirst);
    inMask = rgb(255, 0, 0);
    EXPECT_EQ(masked().first, kRed);
    // The sheet is lost with the other textures, so unchanged content has to be drawn into it once
    // more.
    renderer->dropTextures();
    EXPECT_EQ(masked().first, kRed) << "after the device lost its textures";
}

TEST_F(Drawing, DrawingsTakingTurnsShareCallsWhereTheyDoNotOverlap) {
    frame([&] {
        // The pictures alternate but don't overlap, so both uses of one texture can be joined
        // without changing the image.
        for (const float left : {0.0F, 50.0F}) {
            picture("stripes.png", {left, 0, left + 20, 20});
            picture("wide0.png", {left + 25, 0, left + 45, 5});
        }
    });
    EXPECT_EQ(renderer->stats().drawCalls, 2U) << "side by side";

    const Bitmap screen = frame([&] {
        rect({0, 0, 50, 50}, rgb(255, 0, 0));
        picture("wide0.png", {0, 0, 50, 50});
        // Lies over the white picture, which lies over the red figure. Joining the two figures
        // would put the blue one beneath the white.
        rect({10, 10, 20, 20}, rgb(0, 0, 255));
    });
    EXPECT_EQ(renderer->stats().drawCalls, 3U) << "one over another";
    EXPECT_EQ(screen.at(30, 30), kBlue);
}

TEST_F(Drawing, AVeilOverTheWholeScreenIsDrawnWithWhatItCovers) {
    const auto veiled = [&](Size content) {
        return frame(
            [&] {
                picture("sheet.png", Box::around({content.width / 2, content.height / 2},
                                                 {content.width, content.height}));
                // An alpha of 51 is a fifth: red becomes (204, 0, 51), and blue stays as it is.
                // The single call shows that the veil is blended into the picture, not drawn on
                // top.
                rect({0, 0, content.width, content.height}, rgb(0, 0, 255, 51));
            },
            content);
    };
    const Bitmap screen = veiled(kContent);
    EXPECT_THAT(screen.at(20, 50), Near(204, 0, 51));
    EXPECT_THAT(screen.at(180, 50), Near(0, 0, 255));
    EXPECT_EQ(renderer->stats().drawCalls, 1U);

    // Square content leaves bars 50 pixels wide. The veil must not tint them, and x 60 is already
    // in the red half.
    const Bitmap boxed = veiled({50, 50});
    EXPECT_EQ(boxed.at(10, 50), kBlackPixel) << "beside the content";
    EXPECT_THAT(boxed.at(60, 50), Near(204, 0, 51));
}

TEST_F(Drawing, AMaskThatOnlyMovesKeepsItsSheet) {
    // Mask and content move together, so the layer in the sheet stays the same and only its place
    // on the screen changes.
    const auto masked = [&](Vec2 centre) {
        const Bitmap screen = frame([&] {
            pushDisc(centre);
            picture("sheet.png", Box::around(centre, {40, 40}));
            painter->popMask();
        });
        return std::pair{screen, renderer->stats().drawCalls};
    };
    const std::size_t callsAtFirst = masked({25, 25}).second;
    for (const float x : {30.3F, 60.0F, 61.7F}) {
        const auto [screen, calls] = masked({x, 25});
        EXPECT_LT(calls, callsAtFirst) << x;
        // The nearest whole pixel, as 30.3 units are 60.6 pixels. Twenty to either side is well
        // within the disc; 36 across and 35 up is about 50 away, beyond its radius of 38.
        const int centre = static_cast<int>(std::lround(2 * x));
        EXPECT_EQ(screen.at(centre - 20, 50), kRed) << x;
        EXPECT_EQ(screen.at(centre + 20, 50), kBlue) << x;
        EXPECT_EQ(screen.at(centre - 36, 15), kBlackPixel) << "outside the disc at " << x;
    }
}

/// The software driver cuts a mask into rows of texels, and shows it with jagged edges.
TEST_P(EitherDriver, AMaskShowsAllWithinItsEdgeAndNothingBeyond) {
    // A mask of 81.2 pixels, at places a tenth of a pixel apart, upright and turned: the copy from
    // the sheet meets the mask's edge at every fraction of a pixel.
    constexpr float kSide = 40.6F;
    // The disc's radius in pixels: 38 texels of 80, stretched to 81.2 pixels, are 38.57.
    constexpr float kRadius = 38 * kSide / 40;
    const auto masked = [&](const std::string& mask, Box box, const Transform& transform) {
        return frame([&] {
            rect(kScreen, rgb(0, 0, 255));
            painter->pushMask(*media->picture(mask), box, transform);
            rect(kScreen, rgb(255, 0, 0));
            painter->popMask();
        });
    };
    for (const float angle : {0.0F, 17.0F}) {
        for (int step = 0; step < 10; ++step) {
            const Vec2 centre{50 + 0.05F * static_cast<float>(step), 25.02F};
            const Bitmap screen = masked("disc.png", Box::around({}, {kSide, kSide}),
                                         Transform::placing(centre, angle, {1, 1}));
            for (int y = 0; y < screen.height(); ++y) {
                for (int x = 0; x < screen.width(); ++x) {
                    const auto distance = static_cast<float>(
                        std::hypot(x + 0.5F - 2 * centre.x, y + 0.5F - 2 * centre.y));
                    // Leaves out a ring of 2 pixels on both sides of the edge, where blending or
                    // jagged rows are allowed.
                    if (std::abs(distance - kRadius) < 2) continue;
                    ASSERT_EQ(screen.at(x, y), distance < kRadius ? kRed : kBlue)
                        << x << "," << y << " at " << angle << " degrees, step " << step;
                }
            }
        }
    }

    // White up to its left edge, which starts at 20.4 pixels.
    const Bitmap screen = masked("edge.png", {10.2F, 10, 30.2F, 20}, {});
    // A pixel belongs to the mask if its centre does: pixel 20 has its centre at 20.5, past the
    // edge at 20.4, and pixel 19 does not. Downwards the mask covers rows 20 to 39.
    EXPECT_EQ(screen.at(20, 20), kRed);
    EXPECT_EQ(screen.at(20, 39), kRed);
    EXPECT_EQ(screen.at(19, 30), kBlue);
    EXPECT_EQ(screen.at(20, 40), kBlue);
}

/// A panel of nine translucent pieces: a pixel that two of them share is darker, one that none
/// covers shows the black behind.
TEST_P(EitherDriver, PiecesThatMeetAtFractionsOfAPixelLeaveNoSeam) {
    const struct {
        Box panel;
        float corner;
    } panels[] = {
        {{10.3F, 5.2F, 70.4F, 35.5F}, 4.35F},
        {{0.7F, 0.45F, 99.3F, 49.35F}, 7.5F},
        {{20.25F, 10.25F, 45.75F, 30.75F}, 5.25F},
        {{33.1F, 2.9F, 61.7F, 47.3F}, 9.95F},
    };
    for (const auto& [panel, corner] : panels) {
        // Four cuts each way bound the nine pieces. In the first panel the second cut is at 14.65
        // units, or pixel 29.3, so neighbours have to agree on who owns that pixel.
        const std::array<float, 4> xs{panel.left, panel.left + corner, panel.right - corner,
                                      panel.right};
        const std::array<float, 4> ys{panel.top, panel.top + corner, panel.bottom - corner,
                                      panel.bottom};
        const Bitmap screen = frame([&] {
            for (std::size_t row = 0; row < 3; ++row) {
                for (std::size_t column = 0; column < 3; ++column) {
                    picture("glass.png", {xs[column], ys[row], xs[column + 1], ys[row + 1]});
                }
            }
        });
        // The panel but for a pixel along its edge, where the pieces end.
        const Box inside = panel.grown(-0.5F);
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x) {
                // Compares pixel centres, converted back to units, so the outer edge, which may be
                // partly covered, is left out.
                if (!inside.contains({(x + 0.5F) / 2, (y + 0.5F) / 2})) continue;
                ASSERT_THAT(screen.at(x, y), Near(128, 128, 128))
                    << x << "," << y << " in the panel at " << panel.left;
            }
        }
    }
}

/// Texels that lie whole on pixels put the edges between a mask's rows on the centres of pixels.
TEST_P(EitherDriver, AMaskShowsThePixelsOnTheEdgesBetweenItsRows) {
    // 80 texels on 80 pixels, centred on the centre of a pixel.
    constexpr Vec2 kCentre{50.25F, 25.25F};
    for (const float angle : {0.0F, 30.0F, 90.0F, 180.0F}) {
        const Bitmap screen = frame([&] {
            rect(kScreen, rgb(0, 0, 255));
            painter->pushMask(*media->picture("disc.png"), Box::around({}, {40, 40}),
                              Transform::placing(kCentre, angle, {1, 1}));
            rect(kScreen, rgb(255, 0, 0));
            painter->popMask();
        });
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x) {
                const double distance =
                    std::hypot(x + 0.5 - 2 * kCentre.x, y + 0.5 - 2 * kCentre.y);
                // Stays 2 pixels inside the radius of 38. A row that no strip claims would show
                // here as a blue line.
                if (distance < 36) {
                    ASSERT_EQ(screen.at(x, y), kRed) << x << "," << y << " at " << angle;
                }
            }
        }
    }
}

TEST(SmallPictures, ShareTexturesWithSmallFiguresAndShowNoNeighbour) {
    // Neighbours differ in every channel, so colour that leaks from one to the next can be seen.
    const auto colourOf = [](int i) {
        return Pixel{static_cast<std::uint8_t>(25 * i), static_cast<std::uint8_t>(255 - 25 * i),
                     static_cast<std::uint8_t>(i % 2 * 255), 255};
    };
    support::DrawnAssets assets;
    for (int i = 0; i < 10; ++i)
        assets.fill("tile" + std::to_string(i) + ".png", 8, 8, colourOf(i));
    MediaLibrary media(assets.path(), "");
    Offscreen offscreen(kPixels);
    Renderer renderer(offscreen.renderer(), media);
    renderer.draw({kContent, kPixels}, [&](Painter& painter) {
        for (int i = 0; i < 10; ++i) {
            const float left = 10.0F * static_cast<float>(i);
            painter.picture(*media.picture("tile" + std::to_string(i) + ".png"), {0, 0, 1, 1},
                            {left, 10, left + 10, 20}, kWhite, {});
            painter.figure({{left + 2, 30, left + 8, 36}, 0, rgb(255, 128, 0)}, {});
        }
    });
    const Bitmap screen = offscreen.capture();
    // Ten pictures and ten figures in a single call, which needs them all to draw from one
    // texture.
    EXPECT_EQ(renderer.stats().drawCalls, 1U);
    EXPECT_EQ(screen.at(10, 66), (Pixel{255, 128, 0, 255})) << "a figure";
    for (int i = 0; i < 10; ++i) {
        // First, middle and last column of the tile: the outer two are where a neighbour in the
        // shared texture would show.
        for (const int x : {20 * i, 20 * i + 10, 20 * i + 19}) {
            EXPECT_EQ(screen.at(x, 21), colourOf(i)) << "tile " << i << " at " << x;
        }
    }
}

TEST(LargeDrawing, ASheetIsOnlyAsTallAsItsMasksNeed) {
    constexpr Size kLarge{1136, 640};
    support::DrawnAssets assets;
    assets.draw("disc.png", 80, 80, [](int x, int y) {
        return std::hypot(x - 39.5, y - 39.5) < 38 ? kWhitePixel : kBlackPixel;
    });
    MediaLibrary media(assets.path(), "");
    Offscreen offscreen(kLarge);
    Renderer renderer(offscreen.renderer(), media);
    const auto discs = [&](int count) {
        renderer.draw({kLarge, kLarge}, [&](Painter& painter) {
            for (int i = 0; i < count; ++i) {
                // Eleven to a row, 100 apart and 80 wide, so the discs never touch. Forty of them
                // fill three rows and part of a fourth.
                const Vec2 centre{50.0F + 100 * static_cast<float>(i % 11),
                                  50.0F + 100 * static_cast<float>(i / 11)};
                painter.pushMask(*media.picture("disc.png"), Box::around(centre, {80, 80}), {});
                // Covers far more than the screen, so the mask alone decides what shows. Blue and
                // cyan take turns, so a mix-up between discs is noticed.
                painter.figure({kScreen.grown(2000), 0, rgb(0, i % 2 * 255, 255)}, {});
                painter.popMask();
            }
        });
        return offscreen.capture();
    };
    constexpr std::size_t kWholeSheet = 1136 * 640 * 4;
    discs(1);
    EXPECT_LE(renderer.stats().sheetBytes, kWholeSheet / 2) << "one disc";
    // The first round has to enlarge the sheet left by the single disc, and the second finds it
    // large enough with the layers already in it.
    for (int frame = 0; frame < 2; ++frame) {
        const Bitmap screen = discs(40);
        for (int i = 0; i < 40; ++i) {
            ASSERT_EQ(screen.at(50 + 100 * (i % 11), 50 + 100 * (i / 11)),
                      (Pixel{0, static_cast<std::uint8_t>(i % 2 * 255), 255, 255}))
                << "disc " << i << " in frame " << frame;
        }
    }
    EXPECT_LE(renderer.stats().sheetBytes, kWholeSheet);
}

TEST(SoftwareDrawing, ALargeTurnedPictureIsWhole) {
    constexpr Size kLarge{1136, 640};
    const support::DrawnAssets assets;
    assets.draw("tall.png", 640, 1136,
                [](int x, int y) { return (x < 320) == (y < 300) ? kRed : kBlue; });
    MediaLibrary media(assets.path(), "");
    Offscreen offscreen(kLarge, Offscreen::Driver::Software);
    Renderer renderer(offscreen.renderer(), media);
    renderer.draw({kLarge, kLarge}, [&](Painter& painter) {
        // Turned by -90 degrees, the 640 x 1136 picture just fills the screen. Its top goes to the
        // left and its left side to the bottom, which gives the swapped condition below.
        painter.picture(*media.picture("tall.png"), {0, 0, 1, 1}, Box::around({}, {640, 1136}),
                        kWhite, {Transform::placing({568, 320}, -90, {1, 1})});
    });
    Bitmap screen = offscreen.capture();
    // Samples at 10, 30, 50 and so on, which never fall on the colour borders at 300 and 320.
    for (int y = 10; y < 640; y += 20) {
        for (int x = 10; x < 1136; x += 20) {
            ASSERT_EQ(screen.at(x, y), (y > 320) == (x < 300) ? kRed : kBlue) << x << "," << y;
        }
    }
}

TEST_F(Drawing, TextFillsTheBoxItWasMeasuredFor) {
    for (const char* font : {"myCooper", "Sketchica", "HelveticaQVThin", "system"}) {
        Size size;
        const Box lit = litPart(frame([&] { size = text("HILTHILTHIL", kWhite, 1, font); })).box();
        EXPECT_NEAR(lit.width(), 2 * size.width, 5) << font;
        EXPECT_NEAR(lit.centre().x, 100, 2) << font;
        EXPECT_NEAR(lit.centre().y, 50, 1.5) << font;
    }
    const Box plain = litPart(frame([&] { text("EA"); })).box();
    // Accents may add height above the letters but must not move the baseline.
    EXPECT_EQ(litPart(frame([&] { text("ÉÅ"); })).box().bottom, plain.bottom);
}

TEST_F(Drawing, WrappedLinesStartAtTheLeftOrAreCentred) {
    for (const bool centred : {false, true}) {
        const auto layout =
            Typesetter(*media).layOut("HILTHIL\nI", {{"myCooper", 14}, 80, centred});
        const Bitmap screen = frame([&] {
            painter->text(*layout, kWhite, false, {Transform::placing({50, 25}, 0, {1, 1})});
        });
        // The second line, "I", in pixels: the box spans x 20 to 180.
        int left = screen.width();
        // The two bounds start crossed, so they stay crossed if no lit pixel is found, and the
        // assertion after the loops catches that.
        int right = 0;
        for (int y = 55; y < 84; ++y) {
            for (int x = 0; x < screen.width(); ++x) {
                if (screen.at(x, y).r < 128) continue;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        ASSERT_LE(left, right) << centred;
        if (centred) {
            EXPECT_NEAR((left + right) / 2.0, 100, 3);
        } else {
            EXPECT_LT(right, 40);
        }
    }
}

TEST_F(Drawing, TextTakesAGradientAndLettersFromTheFallbackFont) {
    // Three times the size makes the letter tall enough to reach from the reddish part of the
    // gradient to the bluish one.
    const Bitmap screen = frame([&] { text("I", {rgb(255, 0, 0), rgb(0, 0, 255)}, 3); });
    EXPECT_GT(screen.at(100, 25).r, 170);
    EXPECT_GT(screen.at(100, 75).b, 170);
    // Equal widths show that the letter is taken from the fallback font at the same size.
    EXPECT_EQ(media->textWidth({"Sketchica", 20}, "ș"), media->textWidth({"fallback", 20}, "ș"));
}

TEST_F(Drawing, TextIsSeldomRenderedAgain) {
    for (int i = 0; i < 3; ++i) {
        frame([&] {
            text("Goal", kBlack);
            text("Goal", kWhite);
        });
    }
    // One rendering serves both colours, so colour is applied when drawing and not baked into the
    // texture.
    EXPECT_EQ(renderer->stats().loads, 1U);
    for (float scale = 1; scale < 2; scale += 0.05F) frame([&] { text("Goal", kWhite, scale); });
    // About twenty scales may cost two more renderings at most, so nearby sizes have to share one.
    EXPECT_LE(renderer->stats().loads, 3U);
}

TEST_F(Drawing, HostileTextIsDrawnWithinLimits) {
    // The length is given because the bytes include a zero. Around "a" and "b" stand invalid
    // UTF-8: a stray byte, an overlong form, a surrogate and a sequence that is cut off.
    const std::string broken("a\xFF\xC0\x80\xED\xA0\x80\0b\xF0\x9F", 11);
    EXPECT_FALSE(litPart(frame([&] { text(broken); })).empty());
    frame([&] {
        text(std::string(100'000, 'W'));
        text(std::string(20'000, '\n') + "x", kWhite, 50);
    });
    // A line of 100,000 letters and 20,000 line breaks at fifty times the size must together stay
    // below 4 MiB of textures.
    EXPECT_LT(renderer->stats().textureBytes, 4U << 20U);
}

}  // namespace
