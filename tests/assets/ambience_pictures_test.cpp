/*
 * Checks the pictures of the ambience folder. One set of names is gathered from numbered patterns,
 * digits by style and a written list; one test loads the whole set at each density, and another
 * holds it against the looks in a newly made database. Two more tests look at the measures of the
 * full-screen layers and at names that exist both inside and outside the folder. A picture that is
 * missing from the set is not covered by the density test, so new names belong in it.
 */
#include <array>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "data/database.hpp"
#include "platform/graphics/media_library.hpp"
#include "platform/graphics/picture_source.hpp"
#include "tests/assets/densities.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

const fs::path kAssets = ASSETS_DIR;
// The last numbers of the picture families. Raising one makes the density test ask for the next
// picture of that family at every density.
constexpr int kAmbiences = 5;
constexpr int kPatterns = 6;
constexpr int kStripes = 6;
constexpr std::array kStyles{1, 2};

// The folder is part of the name asked for, which tells these pictures from others in the assets
// with the same file name.
std::string asked(std::string_view name) {
    return fmt::format("ambience/{}", name);
}

// `last` is included, so "line_{}.png" from 1 to 6 gives six names. The pattern is known only at
// run time, and fmt::runtime tells fmt to forgo its check at compile time.
void addEach(Names& names, std::string_view pattern, int first, int last) {
    for (int i = first; i <= last; ++i) names.insert(asked(fmt::format(fmt::runtime(pattern), i)));
}

/// The ambiences' own pictures, with the endings that the scenes ask for.
void addAmbiences(Names& names) {
    // The braces take the ambience's number and a digit after them is fixed: "porta_{}_1.png"
    // becomes "porta_3_1.png" for the third. Fifteen patterns for five ambiences make 75 names.
    const std::array patterns{
        "background_{}.png",      "background_{}.jpg",   "background_menu_{}.png",
        "background_menu_{}.jpg", "campo_{}.png",        "porta_{}.png",
        "porta_{}_1.png",         "porta_{}_2.png",      "meta_porta_{}.png",
        "meta_porta_{}_1.png",    "meta_porta_{}_2.png", "theme_{}_min.jpg",
        "foto_{}_1.png",          "foto_{}_2.png",       "foto_{}_3.png",
    };
    for (const auto* pattern : patterns) addEach(names, pattern, 1, kAmbiences);
}

/// Digits and signs by style, as the number pictures and the seconds bonus name them.
void addDigits(Names& names) {
    // Each style brings ten digits and three signs, so the two styles give 26 names, from
    // "0_1.png" to "s_2.png".
    for (const int style : kStyles) {
        for (int digit = 0; digit <= 9; ++digit)
            names.insert(asked(fmt::format("{}_{}.png", digit, style)));
        for (const auto* sign : {"piu", "meno", "s"})
            names.insert(asked(fmt::format("{}_{}.png", sign, style)));
    }
}

/// Every picture that the arcade, time and menu scenes of the earlier modes name, asked for as
/// they ask for it.
Names ambiencePictureNames() {
    Names names;
    addAmbiences(names);
    addEach(names, "ball_{}.png", 1, data::kLastSkin);
    addEach(names, "mask_ball_{}.png", 1, data::kLastSkin);
    // This family starts at 0, unlike the other numbered ones, and so has seven pictures. An album
    // may name mask 0 for either of its two masks, and the last test would fail without it.
    addEach(names, "ball_mask{}.png", 0, kPatterns);
    addEach(names, "line_{}.png", 1, kStripes);
    addEach(names, "line_{}_fine.png", 1, kStripes);
    addEach(names, "stella{}.png", 1, 3);
    addDigits(names);
    // Names that are written out in full. Some of them carry a number too, such as the four
    // circles, but they belong to none of the patterns above.
    for (const auto* name : {
             "Loading.png",
             "arcade_goals_text.png",
             "arcade_text.png",
             "arcade_title.png",
             "back_classifica.png",
             "back_count.png",
             "back_face.png",
             "back_pres_back.png",
             "background.png",
             "background_fine.png",
             "background_fine2.png",
             "ball_3d.png",
             "ball_arcade.png",
             "ball_error.png",
             "ball_error_off.png",
             "ball_error_on.png",
             "ball_error_on_pres.png",
             "ball_glow.png",
             "ball_mask.png",
             "ball_om.png",
             "ball_om_g.png",
             "ball_om_terra.png",
             "ball_time.png",
             "ball_title_om.png",
             "balls_mask.png",
             "bandiera_ombra.png",
             "barra_piena.png",
             "barra_piena_mask.png",
             "barra_vuota.png",
             "best_shot.png",
             "best_text.png",
             "best_text_om.png",
             "black2.png",
             "border_linea_arrivo.png",
             "border_linea_arrivo2.png",
             "campo_maschera.png",
             "cerchio1.png",
             "cerchio2.png",
             "cerchio3.png",
             "cerchio4.png",
             "cornice_face.png",
             "doppio_punti.png",
             "esplosione.png",
             "fine_ground.png",
             "fischietto.png",
             "fischio_back.png",
             "foto_face_mask.png",
             "freccia_palla.png",
             "freccia_pos.png",
             "freccia_sp.png",
             "freccia_sp_90.png",
             "freccia_sp_corta.png",
             "game_goals_text.png",
             "goals_text.png",
             "goals_text_om.png",
             "hit_ball.png",
             "linea_arrivo.png",
             "linee_button1.png",
             "linee_button2.png",
             "linee_campo_mask_1.png",
             "linee_campo_mask_2.png",
             "lock.png",
             "lock_unlocked.png",
             "mask.png",
             "mask_ball_error_on.png",
             "ombra.png",
             "ombra_palla.png",
             "podio.png",
             "porta.png",
             "profile.png",
             "record_no.png",
             "record_ok.png",
             "set_stripe.png",
             "stella.png",
             "stella_mask.png",
             "tasto_amici.png",
             "tasto_back.png",
             "tasto_ball.png",
             "tasto_ball_on.png",
             "tasto_campo.png",
             "tasto_campo_on.png",
             "tasto_facebook.png",
             "tasto_linee.png",
             "tasto_linee_on.png",
             "tasto_menu.png",
             "tasto_music.png",
             "tasto_music_off.png",
             "tasto_not.png",
             "tasto_partite.png",
             "tasto_pausa.png",
             "tasto_porta.png",
             "tasto_porta_on.png",
             "tasto_regalo.png",
             "tasto_resume.png",
             "tasto_retry.png",
             "tasto_select.png",
             "tasto_sfondo.png",
             "tasto_sfondo_on.png",
             "tasto_sound.png",
             "tasto_sound_off.png",
             "theme_mask.png",
             "time_text.png",
             "time_title.png",
             "top_left.png",
             "unblocked.png",
             "white.png",
         }) {
        names.insert(asked(name));
    }
    // The nine parts of a frame, each in two versions, make 18 names.
    for (const auto* corner :
         {"top_left", "top", "top_right", "left", "mid", "right", "bot_left", "bot", "bot_right"}) {
        names.insert(asked(fmt::format("color_sel_{}.png", corner)));
        names.insert(asked(fmt::format("color_sel_{}_2.png", corner)));
    }
    return names;
}

class AmbienceDensity : public testing::TestWithParam<const char*> {};

TEST_P(AmbienceDensity, EveryPictureOfTheAmbienceScenesLoads) {
    support::expectEachLoadsAtItsDensity(kAssets, ambiencePictureNames(), GetParam());
}

// These are the suffixes that `startup::config` can choose, so one that is added there belongs
// here as well.
INSTANTIATE_TEST_SUITE_P(Assets, AmbienceDensity, testing::Values("", "@15x", "@2x", "@3x"));

TEST(AmbiencePictures, FullScreenLayersFillEveryPhoneScreenAndScaleTheirFramesToIt) {
    platform::MediaLibrary media(kAssets, "@2x");
    for (const auto* name : {"ambience/porta_1_1.png", "ambience/campo_maschera.png"}) {
        const auto layer =
            std::dynamic_pointer_cast<const platform::PictureSource>(media.picture(name));
        // The cast gives null for a picture that is missing or of another kind. The test has to
        // stop there, as the next lines read through the pointer.
        ASSERT_TRUE(layer) << name;
        // The two measures are checked apart because no single scale joins them: 800 to 1136 is a
        // factor of 1.42, but 480 to 640 only 1.33.
        EXPECT_EQ(layer->size, (engine::Size{800, 480})) << name;
        EXPECT_EQ(layer->normal.pixels, (engine::Size{1136, 640})) << name;
    }
}

TEST(AmbiencePictures, TheLiveGameStillFindsItsOwnPicturesOfTheSameNames) {
    platform::MediaLibrary media(kAssets, "");
    // Counts the names for which the two lookups below end at different files.
    int shared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets / "pictures/ambience")) {
        const std::string name = entry.path().filename().string();
        // Files marked with a density are passed over, as pictures are asked for by their plain
        // name and the density comes from the library's suffix.
        if (!name.ends_with(".png") || name.find('@') != std::string::npos) continue;
        // The bare name is looked up first, as the live game does it, and then the same name with
        // the folder in front, as the ambience scenes do.
        const auto live =
            std::dynamic_pointer_cast<const platform::PictureSource>(media.picture(name));
        const auto own =
            std::dynamic_pointer_cast<const platform::PictureSource>(media.picture(asked(name)));
        ASSERT_TRUE(live && own) << name;
        EXPECT_EQ(own->normal.path, entry.path()) << name;
        if (live->normal.path != own->normal.path) ++shared;
        // Both sides must agree: the bare name leads out of the ambience folder exactly when the
        // two lookups gave different files. A bare name that leads into the folder is accepted
        // only if it ends at the very same file.
        EXPECT_EQ(live->normal.path.string().find("/ambience/") == std::string::npos,
                  live->normal.path != own->normal.path)
            << name;
    }
    // Without at least one name in both places, the loop would have shown nothing about keeping
    // the two apart.
    EXPECT_GT(shared, 0);
}

TEST(AmbiencePictures, EverySeededLookHasItsPictures) {
    const Names names = ambiencePictureNames();
    // Declared before the database, so that the database is closed before the folder object goes.
    // The file is a new one, so no player's data can sway the result.
    const support::TempDir folder;
    const data::Database db(folder.path() / "game.db", kAssets / "content");
    // Only the set of names is asked here, not the disk. That the files load is shown by the
    // density test, which goes through the same set.
    const auto has = [&](const std::string& name) { return names.contains(asked(name)); };

    for (const auto& ambience : db.ambiences()) {
        EXPECT_TRUE(has(fmt::format("campo_{}.png", ambience.id))) << ambience.id;
        EXPECT_TRUE(has(fmt::format("ball_{}.png", ambience.ball))) << ambience.ball;
    }
    // Albums are numbered from 1, and there are few.
    for (int album = 1; album <= 20; ++album) {
        for (const int ball : db.ballsOfAlbum(album)) {
            EXPECT_TRUE(has(fmt::format("ball_{}.png", ball))) << ball;
        }
        // The set holds the stripes from 1 to 6, so an album with a stripe 7 would fail here until
        // `kStripes` is raised.
        for (const int stripe : db.stripesOfAlbum(album)) {
            EXPECT_TRUE(has(fmt::format("line_{}_fine.png", stripe))) << stripe;
        }
    }
    for (const auto& album : db.albumBalls()) {
        EXPECT_TRUE(has(fmt::format("ball_mask{}.png", album.mask1))) << album.id;
        EXPECT_TRUE(has(fmt::format("ball_mask{}.png", album.mask2))) << album.id;
    }
}

}  // namespace
