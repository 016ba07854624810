#include "platform/graphics/renderer.hpp"

#include "platform/graphics/frame_painter.hpp"
#include "platform/graphics/media_library.hpp"
#include "platform/services/memory.hpp"

namespace platform {
namespace {

/// Room for the pictures of the busiest scene, the map's. Those of the scene before make way for
/// the next one's: decoding them again takes less than a frame.
std::size_t textureBudget(const Viewport& viewport) {
    constexpr float kScreenfuls = 3;
    // Pictures are halved only so often, so a small window's take more than their screenfuls.
    constexpr float kLeastBytes = 4 << 20;
    const engine::Box area = viewport.area();
    const float screenful = area.width() * area.height() * sizeof(Pixel);
    return static_cast<std::size_t>(std::max(kScreenfuls * screenful, kLeastBytes));
}

/// What a frame showed, to tell whether the next one shows anything else. A texture that is made
/// anew may sit where another was, so the count of textures made is part of it.
struct Shown {
    std::vector<std::pair<int, DrawList>> sheets;
    DrawList backdrop;
    DrawList screen;
    engine::Box area;
    Pixel clear;
    std::size_t loads = 0;

    friend bool operator==(const Shown&, const Shown&) = default;
};

}  // namespace

struct Renderer::Parts {
    Parts(SDL_Renderer& target, Fonts& fonts) : device(target), textures(device, fonts) {}

    GraphicsDevice device;
    TextureStore textures;
    MaskSheets sheets{device};
    DrawList backdrop;
    DrawList screen;
    std::size_t drawCalls = 0;
    Shown shown;
    Shown next;
    /// Set when the next frame must differ, whatever it shows.
    bool changed = true;
    bool lastChanged = true;

    /// Tells whether this frame's lists differ from the last frame's, and keeps them.
    bool remember(const Viewport& viewport, Pixel clear) {
        sheets.describe(next.sheets);
        next.backdrop = backdrop;
        next.screen = screen;
        next.area = viewport.area();
        next.clear = clear;
        next.loads = textures.cache().loads();
        changed = changed || next != shown;
        std::swap(next, shown);
        return std::exchange(changed, false);
    }
};

Renderer::Renderer(SDL_Renderer& target, MediaLibrary& media)
    : parts_(std::make_unique<Parts>(target, media.fonts())) {}

Renderer::~Renderer() = default;

bool Renderer::draw(const Viewport& viewport, const Paint& paint, Redraw redraw) {
    Parts& parts = *parts_;
    TextureCache& cache = parts.textures.cache();
    const std::pair before{cache.loads(), cache.bytes()};
    cache.setBudget(textureBudget(viewport));
    parts.textures.takeDecoded();
    FramePainter painter(viewport, parts.textures, parts.sheets, parts.screen);
    paint(painter);
    const Pixel clear = painter.paintBackdrop(parts.backdrop);

    parts.lastChanged = parts.remember(viewport, clear);
    const bool drawn = redraw == Redraw::Always || parts.lastChanged;
    if (drawn) {
        parts.drawCalls = parts.sheets.flush(parts.textures.cache().loads());
        parts.device.setTarget(nullptr);
        parts.device.clear(clear);
        parts.drawCalls += parts.backdrop.flush(parts.device);
        parts.drawCalls += parts.screen.flush(parts.device);
    } else {
        parts.sheets.discard();
        parts.backdrop.clear();
        parts.screen.clear();
    }
    cache.endFrame();
    // A scene was left or entered, and the blocks of the one before lie freed all over the heap.
    if (std::pair{cache.loads(), cache.bytes()} != before) returnFreedRoom();
    return drawn;
}

bool Renderer::sharpening() const {
    return parts_->textures.decoding();
}

void Renderer::dropTextures() {
    parts_->textures.clear();
    parts_->sheets.clear();
    parts_->changed = true;
}

RenderStats Renderer::stats() const {
    const TextureCache& cache = parts_->textures.cache();
    return {cache.size(),           cache.bytes(),     cache.loads(),
            parts_->sheets.bytes(), parts_->drawCalls, parts_->lastChanged};
}

}  // namespace platform
