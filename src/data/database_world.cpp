#include <algorithm>
#include <cmath>

#include "data/connection.hpp"
#include "data/database.hpp"

namespace data {
namespace {

StatoPercorso readState(Row row) {
    return {.id = row.number("id"),
            .nome = row.text("nome"),
            .file = row.text("file"),
            .width = row.portion("width"),
            .height = row.portion("height"),
            .x = row.portion("x"),
            .y = row.portion("y"),
            .tema = row.number("tema"),
            .icon_x = row.portion("icon_x"),
            .icon_y = row.portion("icon_y"),
            .prezzo = atLeastZero(row.count("prezzo")),
            .sbloccato = row.flag("sbloccato")};
}

Tema readTheme(Row row) {
    return {row.number("id"), row.text("nome"), row.number("num"), row.flag("sbloccato")};
}

/// A view whose zoom is no size, or whose position is no place, is the first visit's: a zoom of 0
/// would show no map, and be saved again when it is left. A zoom that no pinch reaches is the
/// nearer end of the pinch's range.
MappaPos readMapView(Row row) {
    const auto place = [&](const char* column) -> std::optional<float> {
        const auto value = row.measure(column);
        if (!value || !std::isfinite(static_cast<float>(*value))) return std::nullopt;
        return static_cast<float>(*value);
    };
    const auto zoom = place("xsc");
    const auto x = place("x");
    const auto y = place("y");
    if (!zoom || *zoom <= 0 || !x || !y) return MappaPos{};
    return {std::clamp(*zoom, kLeastLiveZoom, kGreatestLiveZoom), row.fraction("ysc"), *x, *y};
}

}  // namespace

std::vector<StatoPercorso> Database::get_percorso() const {
    return sql_->all(readState, "SELECT * FROM stati ORDER BY id");
}

std::optional<StatoPercorso> Database::get_stato_percorso(int id) const {
    return sql_->first(readState, "SELECT * FROM stati WHERE id = ?", id);
}

std::vector<Tema> Database::get_temi() const {
    return sql_->all(readTheme, "SELECT * FROM temi ORDER BY id");
}

WriteResult Database::unlockState(int id) {
    return sql_->writeIf([&] {
        const auto stato = get_stato_percorso(id);
        if (!stato || stato->sbloccato || stato->prezzo > balance()) return false;
        sql_->run("INSERT INTO soldi_spesi (num) VALUES (?)", stato->prezzo);
        sql_->run("UPDATE stati SET sbloccato = 1 WHERE id = ?", id);
        sql_->run("UPDATE temi SET sbloccato = 1 WHERE num = ?", stato->tema);
        return true;
    });
}

MappaPos Database::get_mappa_pos() const {
    return sql_->first(readMapView, "SELECT * FROM mappa_pos WHERE id = 1").value_or(MappaPos{});
}

bool Database::saveMapView(float zoom, float x, float y) {
    return sql_->update("UPDATE mappa_pos SET xsc = ?, x = ?, y = ? WHERE id = 1", zoom, x, y);
}

}  // namespace data
