/*
 * Ties the name of each scene to a factory that builds its class in the view it is handed.
 * Defining a scene builds nothing yet; the factory runs when the scene is wanted. The names are
 * plain strings that callers repeat, so a change to one has to be made wherever it is asked for.
 */
#include "startup/scene_table.hpp"

#include "scenes/earlier/arcade/level_arcade.hpp"
#include "scenes/earlier/arcade/level_arcade_copy.hpp"
#include "scenes/earlier/arcade/level_arcade_older.hpp"
#include "scenes/earlier/arcade/level_arcade_points.hpp"
#include "scenes/earlier/arcade/level_arcade_retry.hpp"
#include "scenes/earlier/menus/settings_con_palle.hpp"
#include "scenes/earlier/menus/settings_copia.hpp"
#include "scenes/earlier/menus/theme_customize.hpp"
#include "scenes/earlier/menus/theme_customize_copy.hpp"
#include "scenes/earlier/menus/theme_select.hpp"
#include "scenes/earlier/practice/practice.hpp"
#include "scenes/earlier/social/prova_facebook.hpp"
#include "scenes/earlier/social/prova_facebook2.hpp"
#include "scenes/earlier/time/level_time.hpp"
#include "scenes/earlier/time/level_time_points.hpp"
#include "scenes/earlier/time/time_retry.hpp"
#include "scenes/level/brasilia.hpp"
#include "scenes/map/mappa.hpp"
#include "scenes/match/level_sfida.hpp"
#include "scenes/menus/info.hpp"
#include "scenes/menus/level_select.hpp"
#include "scenes/menus/menu.hpp"
#include "scenes/menus/settings.hpp"
#include "scenes/social/prova_facebook3.hpp"
#include "startup/cambia_scena.hpp"

namespace startup {
namespace {

// The factory keeps a reference to `game`, not a copy, so the game has to be there whenever a
// scene is built. All scenes defined here therefore need a constructor that takes a view and the
// game.
template <class Scene>
void define(game::Game& game, const char* name) {
    game.runtime.scenes().define(
        name, [&game](engine::Group& view) -> engine::Group& { return view.add<Scene>(game); });
}

}  // namespace

void defineScenes(game::Game& game) {
    // The recovery from a failed scene compares with this name, so as not to send the player back
    // to a scene that only passed him on.
    define<CambiaScena>(game, "cambiaScena");
    // The common fallback: the splash ends here, and so do a change without a target and the
    // recovery when there is no better place.
    define<scenes::Menu>(game, "menu");
    define<scenes::Settings>(game, "settings");
    define<scenes::Info>(game, "info");
    define<scenes::LevelSelect>(game, "level_select");
    // The main loop on the desktop looks for this name to decide whether the wheel zooms.
    define<scenes::Mappa>(game, "mappa");
    define<scenes::Brasilia>(game, "brasilia");
    define<scenes::ProvaFacebook3>(game, "prova_facebook3");
    define<scenes::LevelSfida>(game, "level_sfida");

    // Entered by name only.
    define<scenes::ProvaFacebook>(game, "prova_facebook");
    define<scenes::ProvaFacebook2>(game, "prova_facebook2");
    define<scenes::LevelArcade>(game, "level_arcade");
    define<scenes::LevelArcadeRetry>(game, "level_arcade_retry");
    // The two blanks before "copia" belong to the name, and it is found only when written with
    // both.
    define<scenes::LevelArcadeCopy>(game, "level_arcade ultima  copia");
    define<scenes::LevelArcadePoints>(game, "level_arcade_points");
    define<scenes::LevelArcadePointsRetry>(game, "level_arcade_points_retry");
    // Not to be mixed up with the scene above that ends in "copia": that one is LevelArcadeCopy,
    // this one LevelArcadeOlder.
    define<scenes::LevelArcadeOlder>(game, "level_arcade - Copia");
    define<scenes::ThemeSelect>(game, "theme_select");
    define<scenes::SettingsCopia>(game, "settings - Copia");
    define<scenes::SettingsConPalle>(game, "settings con palle");
    define<scenes::ThemeCustomize>(game, "theme_customize");
    define<scenes::ThemeCustomizeCopy>(game, "theme_customize - Copia");
    define<scenes::Introduction>(game, "introduction");
    define<scenes::Introduction2>(game, "introduction2");
    define<scenes::Introduction3>(game, "introduction3");
    define<scenes::Saopaolo>(game, "saopaolo");
    define<scenes::Training>(game, "training");
    define<scenes::Riodejaneiro>(game, "riodejaneiro");
    define<scenes::LevelTime>(game, "level_time");
    define<scenes::LevelTimeRetry>(game, "level_time_retry");
    define<scenes::LevelTimePoints>(game, "level_time_points");
    define<scenes::LevelTimePointsRetry>(game, "level_time_points_retry");
}

}  // namespace startup
