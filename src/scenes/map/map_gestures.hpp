#pragma once

#include <vector>

#include "kit/glide.hpp"
#include "kit/scene.hpp"
#include "scenes/map/world_map.hpp"

namespace scenes {

/// Pans, pinches and flings the world map, and springs it back so that it covers the screen.
class MapGestures {
public:
    MapGestures(kit::Scene& scene, WorldMap& world);
    MapGestures(const MapGestures&) = delete;
    MapGestures& operator=(const MapGestures&) = delete;

    /// While off, new fingers are not taken up; those that lift are always let go.
    void setEnabled(bool enabled) { enabled_ = enabled; }

    /// For a control that lies over the map: takes a touch that the control holds, and tells
    /// whether it is still a press. Sliding off the control, or a second finger, ends that.
    bool share(const engine::Node& control, const engine::Touch& touch);

private:
    struct Finger {
        engine::TouchId id;
        engine::Vec2 position;
    };

    // The fingers
    void toccoMappa(const engine::Touch& touch);
    void addFinger(const engine::Touch& touch);
    void moveFinger(const engine::Touch& touch, bool movesMap);
    void rilascioTocco(engine::TouchId id);
    void dropAllFingers();
    std::vector<Finger>::iterator find(engine::TouchId id);
    /// The only finger, or the midpoint of the first two.
    engine::Vec2 anchor() const;
    float spread() const;
    void beginPinch();
    void muoviMappa(engine::Vec2 by);

    // The map on its own
    void stepFrame();
    void campionaVelocita();
    void inerziaMappa();
    void assestaZoom();
    void rientraMappa();
    /// How far the map may lie from the centre at this zoom; negative when it is too small.
    engine::Vec2 slack(float zoom) const;

    kit::Scene& scene_;
    WorldMap& world_;
    engine::Group& mappa_;
    bool enabled_ = true;

    /// In the order in which they came down; only the first two move the map.
    std::vector<Finger> tocchi_;
    /// The touches have become a gesture, so no control acts when they lift.
    bool bandMovimento_ = false;
    /// The fingers have moved the map, so its speed is being measured.
    bool band_get_vel_ = false;
    /// The spread and the zoom that the pinch is measured from.
    float distIniz_ = 1;
    float last_sc_ = 1;

    engine::Vec2 placeLastFrame_;
    kit::DragSpeed vel_x_;
    kit::DragSpeed vel_y_;
    /// Gliding.
    bool isAcc_ = false;
    engine::Tween zoomSettle_;
    engine::Tween positionSettle_;
};

}  // namespace scenes
