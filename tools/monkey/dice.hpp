/*
 * Turns one seeded random source into the choices that a random player needs.
 */
#pragma once

#include <iterator>

#include "engine/geometry.hpp"
#include "engine/random.hpp"

namespace monkey {

class Dice : public engine::Random {
public:
    using Random::Random;

    bool oneIn(int times) { return between(1, times) == 1; }

    /// The list must not be empty.
    const auto& pick(const auto& list) {
        // `between` includes both ends, so a list of 4 rolls 0 to 3.
        return list[static_cast<std::size_t>(between(0, static_cast<int>(std::size(list)) - 1))];
    }

    engine::Vec2 pointIn(const engine::Box& box) {
        return {box.left + fraction() * box.width(), box.top + fraction() * box.height()};
    }
};

}  // namespace monkey
