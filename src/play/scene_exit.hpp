#pragma once

#include <string>

#include "kit/scene.hpp"

namespace play {

/// How the kicking scenes go: the overlay covers the screen at once, then the scene fades out and
/// the next one is built. A scene leaves only once.
class SceneExit {
public:
    explicit SceneExit(kit::Scene& scene) : scene_(scene) {}

    /// False when the scene is leaving already.
    bool leave(const std::string& next, engine::Millis fade = std::chrono::milliseconds(200));
    bool leaving() const { return leaving_; }

private:
    kit::Scene& scene_;
    bool leaving_ = false;
};

}  // namespace play
