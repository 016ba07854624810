/*
 * Draws pictures, whole or one frame of a sheet at a time. Images get their picture from the
 * runtime's media by file name and keep a shared hold on it. A sprite plays a sequence by working
 * out the frame from the time passed on each step, so slow steps skip frames and do not stretch
 * the sequence.
 */
#include "engine/image.hpp"

#include "engine/painter.hpp"
#include "engine/runtime.hpp"

namespace engine {

// Built at zero size first, since the picture's size is known only once it is loaded; a missing
// picture leaves it at zero.
Image::Image(Group& parent, std::string_view file) : Image(parent, file, 0, 0) {
    if (picture_) setSize(picture_->size.width, picture_->size.height);
}

Image::Image(Group& parent, std::string_view file, float width, float height)
    : Image(parent, parent.runtime().media().picture(file), width, height) {}

Image::Image(Group& parent, std::shared_ptr<const Picture> picture, float width, float height)
    : Node(parent, {width, height}), picture_(std::move(picture)) {}

void Image::setPicture(std::string_view file) {
    picture_ = runtime().media().picture(file);
}

void Image::paintSelf(Painter& painter, const Placement& placement, const Box& /*visible*/) const {
    if (picture_) painter.picture(*picture_, part_, localBox(), tint_, placement);
}

Sprite::Sprite(Group& parent, const Sheet& sheet)
    : Image(parent, sheet.file, sheet.frameSize.width, sheet.frameSize.height),
      frameCount_(sheet.frameCount) {
    show(1);
}

void Sprite::play(Sequence sequence) {
    playing_.cancel();
    // An empty sequence still stops the one playing and leaves its last shown frame in place.
    if (sequence.frames.empty()) return;
    show(sequence.frames.front());
    playing_ = onFrame([this, sequence = std::move(sequence), start = runtime().now()](Frame now) {
        const std::size_t count = sequence.frames.size();
        const double elapsed = (now.time - start) / sequence.duration;
        const double share =
            sequence.loops ? elapsed - std::floor(elapsed) : std::min(1.0, elapsed);
        // With four frames and a share of 0.6 the index is 2, the third frame. A finished sequence
        // reaches share 1 and index 4, which is held to the last entry below.
        const auto index = static_cast<std::size_t>(share * static_cast<double>(count));
        show(sequence.frames[std::min(index, count - 1)]);
        if (!sequence.loops && index >= count) playing_.cancel();
    });
}

// Frames count from 1: frame 3 of 4 shows the part from 0.5 to 0.75 across.
void Sprite::show(int frame) {
    frame_ = frame;
    const float share = 1.0F / static_cast<float>(frameCount_);
    const float right = share * static_cast<float>(frame);
    setPart({right - share, 0, right, 1});
}

}  // namespace engine
