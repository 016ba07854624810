/*
 * Keeps one Box2D world in step with the node tree. A step first drops the bodies whose node has
 * gone, then lets the rest follow their nodes, advances Box2D, moves the nodes to match, and only
 * then emits the contacts noted during the advance. The first body creates the world and losing
 * the last one resets it, so `world_` may be null between scenes.
 */
#include "engine/physics.hpp"

#include <deque>

#include <box2d/box2d.h>

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

Body* bodyOf(b2Fixture* fixture) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer.
    return reinterpret_cast<Body*>(fixture->GetBody()->GetUserData().pointer);
}

}  // namespace

/// Box2D forbids changes during its callbacks, so contacts are noted here and reported afterwards.
class Physics::World : public b2ContactListener {
public:
    struct Note {
        Contact::Phase phase;
        Body* body;
        Body* other;
        Vec2 position;
        Vec2 velocity;
    };

    explicit World(Vec2 gravity) : box2d({gravity.x, gravity.y}) { box2d.SetContactListener(this); }

    void BeginContact(b2Contact* contact) override { note(*contact, Contact::Phase::Began); }
    void EndContact(b2Contact* contact) override { note(*contact, Contact::Phase::Ended); }

    b2World box2d;
    std::deque<Note> notes;

private:
    void note(b2Contact& contact, Contact::Phase phase) {
        Body* const a = bodyOf(contact.GetFixtureA());
        Body* const b = bodyOf(contact.GetFixtureB());
        // A body without a node is due to be freed by dropOrphans, and a note would keep a raw
        // pointer to it.
        if (!a->node_ || !b->node_) return;
        // One contact makes two notes, so each body hears of it with itself first. Position and
        // velocity are taken now, because reporting waits until the step is over.
        notes.push_back({phase, a, b, a->position(), a->velocity()});
        notes.push_back({phase, b, a, b->position(), b->velocity()});
    }
};

Physics::Physics() = default;

Physics::~Physics() = default;

Body& Physics::addBody(Node& node, const BodyDef& definition) {
    if (!world_) world_ = std::make_unique<World>(gravity_);
    return *bodies_.emplace_back(std::make_unique<Body>(world_->box2d, node, definition));
}

void Physics::setGravity(Vec2 gravity) {
    gravity_ = gravity;
    if (world_) world_->box2d.SetGravity({gravity.x, gravity.y});
}

void Physics::stop() {
    running_ = false;
    if (world_) world_->notes.clear();
}

void Physics::step() {
    dropOrphans();
    if (!running_ || !world_) return;
    for (const auto& body : bodies_) body->followNode();
    world_->box2d.Step(std::chrono::duration<float>(kStep).count(), kVelocityIterations,
                       kPositionIterations);
    for (const auto& body : bodies_) body->moveNode();
    reportContacts();
}

void Physics::reportContacts() {
    while (!world_->notes.empty()) {
        // Copied and popped before emitting, since a listener may call stop(), which clears the
        // queue.
        const World::Note note = world_->notes.front();
        world_->notes.pop_front();
        // An earlier listener may have removed either node in the meantime.
        if (!note.body->node_ || !note.other->node_) continue;
        note.body->contacts_.emit({note.phase, *note.other, note.position, note.velocity});
    }
}

void Physics::dropOrphans() {
    if (!world_) return;
    // Notes go before bodies, because this test reads through their body pointers.
    std::erase_if(world_->notes,
                  [](const World::Note& note) { return !note.body->node_ || !note.other->node_; });
    std::erase_if(bodies_, [](const auto& body) { return !body->node_; });
    // A fresh world for each scene, so that a game never depends on the ones before it.
    if (bodies_.empty()) world_.reset();
}

}  // namespace engine
