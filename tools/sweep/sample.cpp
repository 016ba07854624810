#include "sweep/sample.hpp"

namespace sweep {

const std::vector<std::string>& sampleCases() {
    static const std::vector<std::string> kSample{
        // Totals at the 64-bit limit, and counts past 32 bits.
        "total_goals_game_000.num=9223372036854775807",
        "total_goals_game_000.num=3e9",
        "scores_of_game_000.value=3e9",
        "scores_of_game_000.points=-9223372036854775808",
        // Content that sizes a scene, and content that names nothing.
        "livelli.lim=2^31",
        "livelli.lim=-1",
        "livelli.lim=3e9",
        "livelli.muro_h=0",
        "livelli.palla_x=-9223372036854775808",
        "livelli.stato=0",
        "livelli.stato='abc'",
        "stati.tema=-1",
        "stati.tema=NULL",
        // Rewards, targets and prices.
        "livelli.soldi1=3e9",
        "livelli.ob_target=2^31",
        "stati.prezzo=3e9",
        "stati.prezzo=-9223372036854775808",
        "soldi.num=9223372036854775807",
        // The map's view, and places and sizes on it.
        "stati.x=-9223372036854775808",
        "stati.width=3e9",
        "livelli.y=-9223372036854775808",
        "mappa_pos.xsc=3e9",
        "mappa_pos.xsc=0",
        "mappa_pos.x='abc'",
        // Other values in other tables.
        "temi.num=X'00ff'",
        "temi.sbloccato=2",
        "lingua_usata.id_lingua=-1",
        "lingue.id=-9223372036854775808",
        "ambientation_of_game_000.id=-9223372036854775808",
        "testi_vari.play=NULL",
        "testi_menu.play=X'00ff'",
        "vol_000.song=1.5",
        "spiegazioni.fatto=''",
        "ambientation_in_use_000.background=0",
        "ambientation_of_game_000.ball=2^31",
        "balls_album_000.mask1=-1",
        "linee_color_000.alpha='abc'",
        "aiuti.tempi=-9223372036854775808",
        "stars_game_000.face=3e9",
        "face_login.done=2",
        "livelli.id=2",
        // Tables emptied, dropped, and made without a column.
        "stati:emptied",
        "livelli:emptied",
        "soldi:emptied",
        "spiegazioni:emptied",
        "mask_000:emptied",
        "temi:dropped",
        "vol_000:dropped",
        "total_goals_game_000:dropped",
        "temi:without num",
        "scores_of_game_000:without value",
        "livelli:without lim",
    };
    return kSample;
}

}  // namespace sweep
