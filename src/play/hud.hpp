#pragma once

#include "kit/scene.hpp"
#include "play/rules.hpp"

namespace play {

/// Where the pause button stands during play.
Box pauseButtonPlace(Size screen);

/// The score in the top-left corner, the limit in the bottom-left and the pause button in the
/// top-right. They are off the screen whenever play is not on.
class Hud {
public:
    /// Both pieces keep their left edge however they grow; `time` stands `timeGap` above the
    /// bottom.
    Hud(Scene& scene, Node& scoreGroup, float scoreTop, Node& time, float timeGap = 0);

    Image& pausa;

    /// Slide in, and out.
    void occupaSchermo();
    void liberaSchermo();
    bool pauseButtonInPlace() const { return pausa.x() < scene_._W - 20; }

private:
    Scene& scene_;
    Node& scoreGroup_;
    Node& time_;
};

}  // namespace play
