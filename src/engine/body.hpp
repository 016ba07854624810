#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/node.hpp"

class b2Body;
class b2World;

namespace engine {

enum class BodyType { Static, Kinematic, Dynamic };

struct Disc {
    float radius = 0;
};

/// Convex, of three to eight vertices, relative to the node's position.
using Polygon = std::vector<Vec2>;

/// A rectangle centred on the node's position.
Polygon boxPolygon(float width, float height);

struct Fixture {
    std::variant<Disc, Polygon> shape;
    float density = 1;
    float friction = 0.3F;
    float bounce = 0.2F;
    /// Reports contacts and deflects nothing.
    bool sensor = false;
    std::uint16_t category = 1;
    std::uint16_t collidesWith = 0xFFFF;
};

struct BodyDef {
    std::string myName;
    BodyType type = BodyType::Static;
    std::vector<Fixture> fixtures;
    /// Continuous collision, for a fast body.
    bool bullet = false;
    bool maySleep = true;
    float linearDamping = 0;
    float angularDamping = 0;
};

class Body;

/// One fixture meeting or leaving another. It is reported after the step, when bodies may be
/// changed freely, and carries the listening body's position and velocity of its own moment.
struct Contact {
    enum class Phase { Began, Ended };

    Phase phase;
    const Body& other;
    Vec2 position;
    Vec2 velocity;
};

/// Moves its node and ends with it; moving the node moves the body. Lengths are content units and
/// angles degrees; forces reach Box2D as they are.
class Body {
public:
    Body(b2World& world, Node& node, const BodyDef& definition);
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    const std::string& myName() const { return myName_; }
    void rename(std::string myName) { myName_ = std::move(myName); }
    Node& node() const { return *node_; }

    BodyType type() const;
    void setType(BodyType type);
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    /// Degrees a second, clockwise.
    float spin() const;
    void setSpin(float spin);
    /// Acts during the next step, at the centre or at a point in the node's parent.
    void applyForce(Vec2 force);
    void applyForce(Vec2 force, Vec2 point);

    Subscription onContact(const Lifetime& owner, Signal<Contact>::Listener listener) {
        return contacts_.connect(owner, std::move(listener));
    }

private:
    friend class Physics;

    Vec2 position() const;
    void followNode();
    void moveNode();

    b2Body* body_;
    Ref<Node> node_;
    std::string myName_;
    Signal<Contact> contacts_;
    // Where the node was when the two last agreed.
    Vec2 agreedPosition_;
    float agreedRotation_;
};

}  // namespace engine
