#pragma once

#include <map>

#include "kit/slider.hpp"
#include "kit/social/photo_card.hpp"

namespace kit {

/// A card for every player, best first. A tap on one opens his profile.
class RankingStrip : public Slider {
public:
    static constexpr float kHeight = 80;

    RankingStrip(engine::Group& parent, Scene& scene);

    /// The first cards appear in their places; from then on every card slides to its place.
    void show(std::span<const data::User> ranking);

private:
    PodiumCard& addCard(const data::User& user, int position, int slot);

    Scene& scene_;
    CornerRect& extent_;
    TextObject& text_;
    /// By social id.
    std::map<std::string, PodiumCard*> table_;
};

}  // namespace kit
