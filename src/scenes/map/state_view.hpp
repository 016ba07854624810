#pragma once

#include <functional>
#include <vector>

#include "kit/map/level_ball.hpp"
#include "kit/map/state_info.hpp"
#include "scenes/map/world_map.hpp"

namespace scenes {

/// One state, lifted out of the world map: its picture with its levels on the left, and its panel
/// on the right.
class StateView : public engine::Group {
public:
    StateView(Group& parent, kit::Scene& scene, WorldMap& world, data::StatoPercorso state,
              const data::TestiVari& texts);

    data::StatoPercorso state;
    const std::vector<data::Livello> livelli;
    /// The picture and the levels' balls, around its origin.
    Group& stato;
    kit::StateInfo& stato_info;

    void zoomIn(std::function<void()> onArrived);
    /// Takes the state back to its place on the map, and removes the view.
    void zoomOut(std::function<void()> onGone);

    /// Flies a ball for each level to its place.
    void flyInLevels(const std::function<void(const data::Livello&)>& onTap);
    /// Once the balls have arrived, reveals the new stars of the level just played.
    void revealPlayedLevel();
    /// Where the first level's ball comes to lie on the screen; nothing without levels.
    std::optional<engine::Vec2> firstBall() const;

    /// Clear the screen for a level's panel, and come back.
    void stepAside();
    void comeBack();

private:
    engine::Vec2 placeOf(const data::Livello& livello) const;
    void slideInfoIn();

    kit::Scene& scene_;
    WorldMap& world_;
    engine::Image& picture_;
    /// The picture's scale once it has zoomed in.
    float scale_;
    std::vector<kit::LevelBall*> balls_;
};

}  // namespace scenes
