#pragma once

#include <functional>
#include <optional>
#include <string>

#include "kit/scene.hpp"

namespace kit {

/// How a scene leaves.
struct Departure {
    /// The next scene.
    std::string scene;
    Millis delay = 0ms;
    Millis slide = 300ms;
    /// Where the curtain's centre stops; the middle of the screen by default.
    std::optional<float> y;
    Millis pause = 500ms;
    /// Runs under the overlay, just before the scene goes.
    std::function<void()> lastly;
};

/// The scene's own copy of the picture that the `loading` overlay shows, so that the change from
/// the one to the other cannot be seen.
class Curtain : public Image {
public:
    Curtain(Group& parent, Scene& scene);

    /// Hides the overlay and slides up to `y`.
    void raise(float y);
    /// Makes the scene Busy, comes down, pauses, fades the overlay in and changes scene. Only the
    /// first call counts.
    void leave(Departure departure);
    bool leaving() const { return leaving_; }

private:
    Scene& scene_;
    Tween rising_;
    bool leaving_ = false;
};

}  // namespace kit
