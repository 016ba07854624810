#include "data/content_bounds.hpp"

namespace data {
namespace {

// A limit is shown with a help added: as a marker for each error or ball, in a row that shrinks to
// the screen's width, where up to 30 markers keep a third of their size on the narrowest screen;
// or as a clock of two-digit minutes.
constexpr int kMostMarkers = 30;
constexpr int kMostSeconds = 99 * 60 + 59;
// A wall is laid a tile for every 10 units, and stands no higher than the shortest screen.
constexpr int kHighestWall = 320;
// A ball starts at the screen's width over `palla_x`: from 2 it is short of the goal, and up to
// 20 the whole ball is on the narrowest screen.
constexpr int kNearestServe = 2;
constexpr int kFurthestServe = 20;

bool within(Count value, Count low, Count high) {
    return value >= low && value <= high;
}

bool limitFits(LimitType type, Count limit) {
    const int most = type == LimitType::Time ? kMostSeconds : kMostMarkers;
    return within(limit, 1, most - helpBonus(type));
}

bool fitsScenes(const Livello& livello) {
    const bool wall = !livello.muro || within(livello.muro_h, 1, kHighestWall);
    const bool serve =
        livello.palla_x == 0 || within(livello.palla_x, kNearestServe, kFurthestServe);
    return limitFits(livello.type, livello.limit) && wall && serve;
}

}  // namespace

bool isTheme(int num) {
    return within(num, 1, kThemes);
}

bool canBuild(const Database& db, const Livello& livello) {
    const auto stato = db.get_stato_percorso(livello.stato);
    return stato && isTheme(stato->tema) && fitsScenes(livello);
}

}  // namespace data
