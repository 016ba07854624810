#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/painter.hpp"
#include "platform/graphics/viewport.hpp"

struct SDL_Renderer;

namespace platform {

class MediaLibrary;

struct RenderStats {
    std::size_t textures = 0;
    std::size_t textureBytes = 0;
    /// Pictures decoded and texts rendered since the start.
    std::size_t loads = 0;
    /// Of the textures that masked things are drawn on.
    std::size_t sheetBytes = 0;
    /// Of the last frame.
    std::size_t drawCalls = 0;
    /// Whether the last frame showed anything other than the one before it.
    bool changed = true;
};

enum class Redraw {
    Always,
    /// Leaves the screen as it is when the frame would show what the last one drawn showed.
    IfChanged,
};

/// Draws frames with an SDL renderer, which must outlive it.
class Renderer {
public:
    /// Paints in content units, from back to front: `runtime.paint(painter)` and what lies over it.
    using Paint = std::function<void(engine::Painter& painter)>;

    Renderer(SDL_Renderer& target, MediaLibrary& media);
    ~Renderer();

    /// One whole frame, with black around the content, and whether it was drawn. The caller
    /// presents it.
    bool draw(const Viewport& viewport, const Paint& paint, Redraw redraw = Redraw::Always);
    /// The last frame showed a magnified picture coarser than a later one will: it was still being
    /// decoded.
    bool sharpening() const;
    /// For when the graphics device was reset: textures are made again as they are needed.
    void dropTextures();

    RenderStats stats() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace platform
