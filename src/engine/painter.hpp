#pragma once

#include "engine/color.hpp"
#include "engine/geometry.hpp"
#include "engine/services/media.hpp"
#include "engine/text_layout.hpp"

namespace engine {

/// How a node's own coordinates reach the screen, and how opaque it is there.
struct Placement {
    Transform transform;
    float alpha = 1;
};

/// A rectangle with rounded corners; with a radius of half its side, a circle.
struct Figure {
    Box box;
    float cornerRadius = 0;
    Fill fill;
    Stroke stroke;
};

/// Is told what the display tree shows, from back to front. Nodes that are fully transparent or
/// well out of sight are left out.
class Painter {
public:
    virtual ~Painter() = default;

    /// `part` is the piece of the picture to show, in fractions of its size.
    virtual void picture(const Picture& picture, const Box& part, const Box& box, Color tint,
                         const Placement& placement) = 0;
    virtual void figure(const Figure& figure, const Placement& placement) = 0;
    /// The text's box is centred on the origin. An `echo` is a shadow or an outline layer of
    /// another text.
    virtual void text(const TextLayout& layout, const Fill& fill, bool echo,
                      const Placement& placement) = 0;

    /// `area` is on the screen and already lies within the clips around it.
    virtual void pushClip(const Box& area) = 0;
    virtual void popClip() = 0;

    /// What is painted until `popMask` shows where the mask is white, and nowhere outside `box`.
    virtual void pushMask(const Picture& mask, const Box& box, const Transform& transform) = 0;
    virtual void popMask() = 0;
};

}  // namespace engine
