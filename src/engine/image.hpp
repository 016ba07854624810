#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/color.hpp"
#include "engine/node.hpp"
#include "engine/services/media.hpp"

namespace engine {

/// A picture, named without its density suffix. One that is missing draws nothing.
class Image : public Node {
public:
    /// At the picture's own size.
    Image(Group& parent, std::string_view file);
    Image(Group& parent, std::string_view file, float width, float height);
    Image(Group& parent, std::shared_ptr<const Picture> picture, float width, float height);

    /// Shows another picture at the same size.
    void setPicture(std::string_view file);
    void setPicture(std::shared_ptr<const Picture> picture) { picture_ = std::move(picture); }
    void setTint(Color tint) { tint_ = tint; }

protected:
    void paintSelf(Painter& painter, const Placement& placement, const Box& visible) const override;
    void setPart(const Box& part) { part_ = part; }

private:
    std::shared_ptr<const Picture> picture_;
    Box part_{0, 0, 1, 1};
    Color tint_ = kWhite;
};

/// Equal frames side by side in one picture.
struct Sheet {
    std::string_view file;
    int frameCount = 1;
    Size frameSize;
};

struct Sequence {
    /// Counted from 1.
    std::vector<int> frames;
    /// Of the whole sequence.
    Millis duration{};
    /// Starts over at the end rather than staying on the last frame.
    bool loops = false;
};

/// Shows one frame of a sheet at a time, the first to begin with.
class Sprite : public Image {
public:
    Sprite(Group& parent, const Sheet& sheet);

    /// Plays the sequence once and stays on its last frame, unless it loops.
    void play(Sequence sequence);
    int frame() const { return frame_; }

private:
    void show(int frame);

    int frameCount_;
    int frame_ = 1;
    Subscription playing_;
};

}  // namespace engine
