/*
 * Moves unlocked themes to the front, keeping the given order within both groups.
 */
#include "data/world.hpp"

#include <algorithm>

namespace data {

std::vector<Tema> unlockedFirst(std::vector<Tema> temi) {
    std::stable_partition(temi.begin(), temi.end(), [](const Tema& t) { return t.sbloccato; });
    return temi;
}

}  // namespace data
