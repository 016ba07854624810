#include "data/world.hpp"

#include <algorithm>

namespace data {

std::vector<Tema> unlockedFirst(std::vector<Tema> temi) {
    std::ranges::stable_partition(temi, &Tema::sbloccato);
    return temi;
}

}  // namespace data
