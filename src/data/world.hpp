#pragma once

#include <string>
#include <vector>

#include "data/count.hpp"

namespace data {

/// A state of the world map.
struct StatoPercorso {
    int id = 0;
    std::string nome;
    std::string file;  ///< Its picture, without the extension.
    float width = 0;   ///< Size and centre on the map, in fractions of the screen from 0 to 1.
    float height = 0;
    float x = 0;
    float y = 0;
    int tema = 0;
    float icon_x = 0;  ///< Its marker's place, in fractions from the picture's top-left corner.
    float icon_y = 0;
    Count prezzo = 0;  ///< Never below 0.
    bool sbloccato = false;
};

/// A theme. Pictures, tunes, states and matches refer to it by `num`, not by `id`.
struct Tema {
    int id = 0;
    std::string nome;
    int num = 0;
    bool sbloccato = false;
};

/// The zooms that a pinch of the map reaches, and so the only ones that a stored view can hold.
inline constexpr float kLeastLiveZoom = 0.7F;
inline constexpr float kGreatestLiveZoom = 2;

/// The view in which the map was left: zoom `xsc`, and the offset from the screen's centre.
struct MappaPos {
    float xsc = 1;
    float ysc = 1;
    float x = 0;
    float y = 0;
};

/// The order of the theme lists.
std::vector<Tema> unlockedFirst(std::vector<Tema> temi);

}  // namespace data
