#pragma once

#include <map>

#include "kit/slider.hpp"
#include "kit/social/photo_card.hpp"

namespace scenes {

/// A card for every player, best first. A tap on one opens his profile.
class RankingStrip : public kit::Slider {
public:
    static constexpr float kHeight = 80;

    RankingStrip(engine::Group& parent, kit::Scene& scene);

    /// The first cards appear in their places; from then on every card slides to its place.
    void show(std::span<const data::User> ranking);

private:
    kit::PodiumCard& addCard(const data::User& user, int position, int slot);

    kit::Scene& scene_;
    kit::CornerRect& extent_;
    kit::TextObject& text_;
    /// By social id.
    std::map<std::string, kit::PodiumCard*> table_;
};

}  // namespace scenes
