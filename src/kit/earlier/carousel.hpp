#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/group.hpp"
#include "engine/shapes.hpp"

namespace kit {

/// A ring of pictures seen edge-on, turned by dragging sideways, with momentum after the release
/// and a snap that brings the picture nearest the front to the front.
class Carousel : public engine::Group {
public:
    /// One step a degree; the front is step 91.
    static constexpr int kRange = 360;
    static constexpr int kFront = 91;

    /// Takes at least one picture, which becomes its child.
    Carousel(Group& parent, std::vector<engine::Node*> images);

    /// The index of the picture at the front, while the ring stands still.
    std::optional<std::size_t> getCenterImage() const;
    /// In the order they were handed over.
    const std::vector<engine::Node*>& pictures() const { return images_; }
    /// The step each picture stands at.
    const std::vector<int>& counters() const { return counter_; }
    /// Frees the carousel from the finger that holds it.
    void release();
    /// Spins the ring in from step 11 to the front in nine ticks, deaf to touches meanwhile.
    void animate();

private:
    void inizialize();
    void placeRing(int first);
    void placeAt(std::size_t image, int step);
    void sort();
    void onTouch(const engine::Touch& touch);
    void sample(engine::Millis now);
    void momentum();
    void stopMomentum();
    void snap();
    /// Moves the first picture to `step` and measures the velocity from the old one.
    void turnTo(int step);

    std::vector<engine::Node*> images_;
    std::vector<engine::Vec2> origSize_;
    std::vector<int> counter_;
    std::array<engine::Vec2, kRange + 1> points_{};
    float r_ = 0;
    float yCentre_ = 0;
    int lastP_ = kFront;
    engine::Millis prevTime_{};
    engine::Millis time_{};
    float vel_ = 0;
    bool vel_c_ = false;
    bool vel_dir_ = false;
    bool isFocus_ = false;
    std::optional<engine::TouchId> touchEvent_;
    float startX_ = 0;
    engine::Timer t_;
    engine::Timer t2_;
    engine::Timer spin_;
    engine::Subscription accelerating_;
    engine::Rect* back_ = nullptr;
};

}  // namespace kit
