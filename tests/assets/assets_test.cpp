/*
 * Loads the shipped pictures and sounds and checks the letters of the content against the fallback
 * font. The names to load come from two sides: quoted literals found by scanning the sources, and
 * lists kept here for names put together at run time, which a scan cannot see whole. Pictures are
 * then tried once per density, sounds once each. A new run-time pattern has to be added to these
 * lists, or its files go unchecked.
 */
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "data/content_bounds.hpp"
#include "data/database.hpp"
#include "platform/desktop/mixer_speaker.hpp"
#include "platform/graphics/typeface.hpp"
#include "platform/graphics/utf8.hpp"
#include "tests/assets/densities.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;
using testing::IsEmpty;

const fs::path kAssets = ASSETS_DIR;
using data::kThemes;

std::string contentsOf(const fs::path& file) {
    std::ostringstream text;
    // A file that cannot be opened gives an empty string, just as an empty file does, so callers
    // cannot tell the two apart.
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// The file names with one of these extensions that stand whole in the game's sources.
Names namesInSources(const std::string& extensions) {
    // The match includes both quotes, so the name must fill the whole literal, and group 1 is the
    // name without them. A pattern such as "ball_{}.png" does not match, since braces are outside
    // the character class. The inner brackets keep the | of "png|jpg" from splitting the whole
    // expression.
    const std::regex literal(R"re("([A-Za-z][\w@-]*\.()re" + extensions + R"re())")re");
    Names names;
    for (const auto& entry : fs::recursive_directory_iterator(SOURCE_DIR)) {
        if (!entry.is_regular_file()) continue;
        const std::string source = contentsOf(entry.path());
        for (std::sregex_iterator match(source.begin(), source.end(), literal), end; match != end;
             ++match) {
            names.insert((*match)[1]);
        }
    }
    return names;
}

void addNumbered(Names& names, std::string_view pattern, int count) {
    // Counts from 1 up to and including count: "bandiera{}.png" with 6 gives bandiera1.png to
    // bandiera6.png.
    for (int i = 1; i <= count; ++i) names.insert(fmt::format(fmt::runtime(pattern), i));
}

void addCombined(Names& names, std::initializer_list<std::string_view> patterns,
                 std::initializer_list<std::string_view> words) {
    for (const auto pattern : patterns) {
        for (const auto word : words) names.insert(fmt::format(fmt::runtime(pattern), word));
    }
}

Names pictureNames() {
    Names names = namesInSources("png|jpg");
    names.erase("icon.png");  // The window's, which has no densities.
    for (const auto* pattern : {"background_{}.png", "background_{}_min.png", "campo_{}.png",
                                "ball_{}.png", "ball_{}_mappa.png", "mask_ball_{}.png"}) {
        addNumbered(names, pattern, kThemes);
    }
    addNumbered(names, "icon_ob_{}.png", 10);
    addNumbered(names, "bandiera{}.png", 6);
    addNumbered(names, "ball_mask{}.png", 6);
    // Every pattern meets every word: four patterns and nine words give 36 names.
    addCombined(
        names, {"{}.png", "black_{}.png", "color_sel_{}.png", "color_sel_{}_2.png"},
        {"top_left", "top", "top_right", "left", "mid", "right", "bot_left", "bot", "bot_right"});
    addCombined(names, {"{}_not.png", "{}_not_grande.png"}, {"left", "mid", "right"});
    addCombined(names, {"com_{}_top.png", "com_{}_mid.png", "com_{}_bot.png"},
                {"err", "tim", "palle"});
    addCombined(names, {"icon_aiuto_{}.png"}, {"err", "sec", "palle"});
    addCombined(names, {"tasto_{}.png", "tasto_{}_off.png"}, {"music", "sound"});

    // Declared before the database so that it is destroyed after it, once the file inside is
    // closed.
    const support::TempDir folder;
    const data::Database db(folder.path() / "game.db", kAssets / "content");
    for (const auto& state : db.get_percorso()) names.insert(state.file + ".png");
    return names;
}

class Density : public testing::TestWithParam<const char*> {};

TEST_P(Density, EveryPictureLoads) {
    const Names names = pictureNames();
    // The lists alone would fill the set, so a scan that found nothing would otherwise pass
    // unnoticed.
    ASSERT_THAT(names, testing::Contains("Loading.png")) << "the sources were not read";
    support::expectEachLoadsAtItsDensity(kAssets, names, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Assets, Density, testing::Values("", "@15x", "@2x", "@3x"));

TEST(Assets, EverySoundLoads) {
    // Must come before the speaker is made, because SDL reads the driver's name when audio starts.
    // The dummy driver needs no sound hardware.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::MissingAssets missing;
    platform::MixerSpeaker speaker(kAssets / "sounds", missing);
    Names names = namesInSources("mp3|caf");
    addNumbered(names, "song_theme_{}.mp3", kThemes);
    // The arcade, practice and time modes name their sounds by stem and add the platform's ending.
    addCombined(names, {"{}.mp3", "{}.caf"},
                {"beep", "effetto_crash", "error", "error_off", "explosion", "fischio",
                 "fischio_finale", "rete", "rimbalzo_terra", "rimbalzo_traversa"});

    for (const std::string& name : names) {
        // A failed load counts as 0 below, so it falls short of even the 30 asked of a short
        // effect.
        const bool tune = name.find("song") != std::string::npos;
        const engine::Millis shortest(tune ? 20'000 : 30);
        EXPECT_GE(speaker.load(name).value_or(engine::Millis(0)), shortest) << name;
    }
}

TEST(Assets, NoLetterOfTheContentShowsAsABox) {
    const auto fallback = platform::Typeface::open(kAssets / "fonts" / "fallback.ttf");
    ASSERT_TRUE(fallback);
    Names boxes;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets / "content")) {
        if (!entry.is_regular_file()) continue;
        const std::string content = contentsOf(entry.path());
        for (std::string_view rest = content; !rest.empty();) {
            const char32_t letter = platform::takeLetter(rest);
            // Control characters such as tabs and line ends are never drawn, so they need no
            // glyph. A missing letter is kept as its code, é as U+00E9, and the set lists it once
            // however often it occurs.
            if (letter >= ' ' && !fallback->has(letter)) {
                boxes.insert(fmt::format("U+{:04X}", static_cast<unsigned>(letter)));
            }
        }
    }
    EXPECT_THAT(boxes, IsEmpty());
}

}  // namespace
