#pragma once

#include <memory>
#include <vector>

#include "engine/body.hpp"

namespace engine {

/// The one physics world, with gravity pointing down the screen. It stands still until started.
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
};

}  // namespace engine
