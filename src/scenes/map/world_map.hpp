#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "kit/map/state_marker.hpp"

namespace scenes {

/// `gr`: a window as large as the screen onto the states and their markers.
class WorldMap : public engine::Container {
public:
    /// Called for every marker that is built, to make it a control.
    using OnMarker = std::function<void(engine::Node& ball, int stateId)>;

    WorldMap(Group& parent, std::span<const data::StatoPercorso> states, std::int64_t balance,
             OnMarker onMarker);

    /// The map itself. Its position is the offset of its centre from the screen's.
    Group& mappa() { return mappa_; }
    /// The world is what the player sees, rather than one state.
    bool showing() const { return alpha() > 0.9F; }

    float zoom() const { return mappa_.xScale(); }
    /// The markers keep their size on the screen.
    void setZoom(float zoom);

    engine::Vec2 screenCentreOf(int stateId) const;
    /// Fades out, leaving a hole where the state was.
    void giveWayTo(int stateId);
    /// Fills the hole and brings back the markers, dimming the locks that cost too much.
    void restore(std::int64_t balance);
    /// Builds the state's marker anew; it shows with the next `restore`.
    void updateMarker(const data::StatoPercorso& state);

private:
    struct Paese {
        data::StatoPercorso state;
        engine::Image* picture = nullptr;
        kit::StateMarker* marker = nullptr;
    };

    void buildMarker(Paese& paese);

    Group& mappa_;
    /// Laid out like the screen, from its top-left corner.
    Group& sheet_;
    OnMarker onMarker_;
    std::vector<Paese> paesi_;
};

}  // namespace scenes
