#include "platform/graphics/renderer.hpp"

#include "platform/graphics/frame_painter.hpp"
#include "platform/graphics/media_library.hpp"

namespace platform {
namespace {

/// Room for the pictures of a scene and of the one before it.
std::size_t textureBudget(const Viewport& viewport) {
    constexpr float kScreenfuls = 5;
    constexpr float kLeastBytes = 12 << 20;
    const engine::Box area = viewport.area();
    const float screenful = area.width() * area.height() * sizeof(Pixel);
    return static_cast<std::size_t>(std::max(kScreenfuls * screenful, kLeastBytes));
}

}  // namespace

struct Renderer::Parts {
    Parts(SDL_Renderer& target, Fonts& fonts) : device(target), textures(device, fonts) {}

    GraphicsDevice device;
    TextureStore textures;
    MaskSheets sheets{device};
    DrawList backdrop;
    DrawList screen;
    std::size_t drawCalls = 0;
};

Renderer::Renderer(SDL_Renderer& target, MediaLibrary& media)
    : parts_(std::make_unique<Parts>(target, media.fonts())) {}

Renderer::~Renderer() = default;

void Renderer::draw(const Viewport& viewport, const Paint& paint) {
    auto& [device, textures, sheets, backdrop, screen, drawCalls] = *parts_;
    textures.takeDecoded();
    FramePainter painter(viewport, textures, sheets, screen);
    paint(painter);
    painter.paintBackdrop(backdrop);

    drawCalls = sheets.flush();
    device.setTarget(nullptr);
    device.clear(toPixel(engine::kBlack));
    drawCalls += backdrop.flush(device);
    drawCalls += screen.flush(device);
    textures.cache().endFrame(textureBudget(viewport));
}

bool Renderer::sharpening() const {
    return parts_->textures.decoding();
}

void Renderer::dropTextures() {
    parts_->textures.cache().clear();
    parts_->sheets.clear();
}

RenderStats Renderer::stats() const {
    const TextureCache& cache = parts_->textures.cache();
    return {cache.size(), cache.bytes(), cache.loads(), parts_->drawCalls};
}

}  // namespace platform
