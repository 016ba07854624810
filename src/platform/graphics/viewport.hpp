#pragma once

#include "engine/geometry.hpp"

namespace platform {

/// The content area, as large as fits in the middle of an output, with its proportions kept.
class Viewport {
public:
    /// `output` is in pixels.
    Viewport(engine::Size content, engine::Size output);

    engine::Size content() const { return content_; }
    /// Pixels to a content unit.
    float scale() const { return toOutput_.xAxis.x; }
    /// The pixels that the content covers.
    engine::Box area() const { return toOutput_.apply({0, 0, content_.width, content_.height}); }

    const engine::Transform& toOutput() const { return toOutput_; }
    /// Whether the content leaves no bars at the output's edges.
    bool fillsOutput() const { return fillsOutput_; }
    engine::Vec2 toContent(engine::Vec2 pixel) const {
        return (pixel - toOutput_.origin) / scale();
    }

private:
    engine::Size content_;
    engine::Transform toOutput_;
    bool fillsOutput_ = false;
};

}  // namespace platform
