#pragma once

#include <memory>
#include <vector>

#include "engine/body.hpp"

namespace engine {

inline constexpr float kEarthGravity = 9.8F;

/// The one physics world, with gravity pointing down the screen unless a scene sets another. It
/// stands still until started.
class Physics {
public:
    Physics();
    ~Physics();

    /// The body lives as long as the node. Nodes with bodies must share their coordinates.
    Body& addBody(Node& node, const BodyDef& definition);

    void start() { running_ = true; }
    void pause() { running_ = false; }
    /// Pauses, and forgets the contacts not yet reported.
    void stop();
    bool running() const { return running_; }

    /// In metres a second squared, y down the screen. It holds until the next setting, whatever
    /// scenes come between.
    Vec2 gravity() const { return gravity_; }
    void setGravity(Vec2 gravity);

    const std::vector<std::unique_ptr<Body>>& bodies() const { return bodies_; }

private:
    friend class Runtime;
    class World;

    void step();
    void reportContacts();
    void dropOrphans();

    std::unique_ptr<World> world_;
    std::vector<std::unique_ptr<Body>> bodies_;
    bool running_ = false;
    Vec2 gravity_{0, kEarthGravity};
};

}  // namespace engine
