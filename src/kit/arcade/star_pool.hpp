#pragma once

#include <string>
#include <vector>

#include "engine/lifetime.hpp"
#include "kit/arcade/star_burst.hpp"

namespace kit {

/// The older arcade's stars: 120 made once, above the whole scene, which every burst throws and
/// parks again, so that a burst makes and removes nothing. A burst that starts while another
/// flies takes its stars over.
class StarPool {
public:
    static constexpr int kStars = 120;

    explicit StarPool(Group& layer);

    /// `creaFuochi` of the older arcade: the sound on channel 16 and 90 to 120 of the stars.
    void burst(const Burst& burst);

    const std::vector<Ref<Rect>>& stars() const { return stars_; }

private:
    void fly(Rect& star, const Burst& burst);

    std::vector<Ref<Rect>> stars_;
    Runtime& runtime_;
};

}  // namespace kit
