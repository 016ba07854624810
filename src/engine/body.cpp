/*
 * Joins a node to a Box2D body, converting between content units and degrees on one side and
 * metres and radians on the other. The agreed position and rotation record where both last
 * matched: followNode compares the node with them and pushes an outside move into the body, while
 * moveNode copies the body's place to the node and updates them. The Box2D body lives from
 * constructor to destructor, so its world must outlast this object.
 */
#include "engine/body.hpp"

#include <box2d/box2d.h>

namespace engine {
namespace {

// 60 units become 2 metres. Forces are not scaled by it, so another value would change masses and
// how strongly a given force moves a body.
constexpr float kUnitsPerMetre = 30;

b2Vec2 toMetres(Vec2 v) {
    return {v.x / kUnitsPerMetre, v.y / kUnitsPerMetre};
}

Vec2 toUnits(b2Vec2 v) {
    return {v.x * kUnitsPerMetre, v.y * kUnitsPerMetre};
}

b2BodyType toBox2d(BodyType type) {
    if (type == BodyType::Static) return b2_staticBody;
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}

void addFixture(b2Body& body, const Fixture& fixture) {
    b2FixtureDef definition;
    definition.density = fixture.density;
    definition.friction = fixture.friction;
    definition.restitution = fixture.bounce;
    definition.isSensor = fixture.sensor;
    definition.filter.categoryBits = fixture.category;
    definition.filter.maskBits = fixture.collidesWith;

    // Both shapes are declared out here because `definition.shape` only points at one, which must
    // live until CreateFixture has copied it.
    b2CircleShape circle;
    b2PolygonShape polygon;
    if (const auto* disc = std::get_if<Disc>(&fixture.shape)) {
        circle.m_radius = disc->radius / kUnitsPerMetre;
        definition.shape = &circle;
    } else {
        std::vector<b2Vec2> vertices;
        for (Vec2 vertex : std::get<Polygon>(fixture.shape)) vertices.push_back(toMetres(vertex));
        polygon.Set(vertices.data(), static_cast<int32>(vertices.size()));
        definition.shape = &polygon;
    }
    body.CreateFixture(&definition);
}

b2BodyDef toBox2d(const BodyDef& definition, const Node& node) {
    b2BodyDef result;
    result.type = toBox2d(definition.type);
    result.position = toMetres(node.position());
    result.angle = toRadians(node.rotation());
    result.bullet = definition.bullet;
    result.allowSleep = definition.maySleep;
    result.linearDamping = definition.linearDamping;
    result.angularDamping = definition.angularDamping;
    return result;
}

}  // namespace

Polygon boxPolygon(float width, float height) {
    const float x = width / 2;
    const float y = height / 2;
    // A 40 by 20 box gives corners from (-20, -10) to (20, 10).
    return {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
}

Body::Body(b2World& world, Node& node, const BodyDef& definition)
    : node_(node),
      myName_(definition.myName),
      agreedPosition_(node.position()),
      agreedRotation_(node.rotation()) {
    b2BodyDef box2d = toBox2d(definition, node);
    // Leads from the Box2D body back to this object, which therefore must stay at one address.
    box2d.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = world.CreateBody(&box2d);
    for (const Fixture& fixture : definition.fixtures) addFixture(*body_, fixture);
}

Body::~Body() {
    body_->GetWorld()->DestroyBody(body_);
}

BodyType Body::type() const {
    if (body_->GetType() == b2_staticBody) return BodyType::Static;
    return body_->GetType() == b2_kinematicBody ? BodyType::Kinematic : BodyType::Dynamic;
}

void Body::setType(BodyType type) {
    followNode();
    body_->SetType(toBox2d(type));
}

Vec2 Body::velocity() const {
    return toUnits(body_->GetLinearVelocity());
}

void Body::setVelocity(Vec2 velocity) {
    body_->SetLinearVelocity(toMetres(velocity));
}

float Body::spin() const {
    return toDegrees(body_->GetAngularVelocity());
}

void Body::setSpin(float spin) {
    body_->SetAngularVelocity(toRadians(spin));
}

void Body::applyForce(Vec2 force) {
    body_->ApplyForceToCenter({force.x, force.y}, true);
}

void Body::applyForce(Vec2 force, Vec2 point) {
    // The torque depends on where the point lies from the body's centre, so a move of the node has
    // to reach the body first.
    followNode();
    body_->ApplyForce({force.x, force.y}, toMetres(point), true);
}

Vec2 Body::position() const {
    return toUnits(body_->GetPosition());
}

void Body::followNode() {
    if (!node_) return;
    // Without this check each call would set the body's transform again and wake it, so it could
    // not stay asleep.
    if (node_->position() == agreedPosition_ && node_->rotation() == agreedRotation_) return;
    agreedPosition_ = node_->position();
    agreedRotation_ = node_->rotation();
    body_->SetTransform(toMetres(agreedPosition_), toRadians(agreedRotation_));
    body_->SetAwake(true);
}

void Body::moveNode() {
    if (!node_ || body_->GetType() == b2_staticBody) return;
    // Recorded as agreed, or the next followNode would take this write for a move from outside.
    agreedPosition_ = position();
    agreedRotation_ = toDegrees(body_->GetAngle());
    node_->setPosition(agreedPosition_);
    node_->setRotation(agreedRotation_);
}

}  // namespace engine
