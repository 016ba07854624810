/*
 * Animates a node's properties through a queue of legs. The Tween handle appends legs to a shared
 * state; each advance of the clock begins the current leg if needed, sets the eased values on the
 * node and moves on past the legs whose time is up. A leg's time counts from the planned end of
 * the one before, and tweens can be cancelled by node or by tag.
 */
#include "engine/tween.hpp"

#include <array>
#include <string>

#include "engine/node.hpp"
#include "engine/runtime.hpp"

namespace engine {
namespace {

struct Property {
    std::optional<float> Pose::*field;
    float (Node::*get)() const;
    void (Node::*set)(float);
};

// `scale` has no row, as add() turns it into the two axes.
constexpr std::array<Property, 8> kProperties{{
    {&Pose::x, &Node::x, &Node::setX},
    {&Pose::y, &Node::y, &Node::setY},
    {&Pose::width, &Node::width, &Node::setWidth},
    {&Pose::height, &Node::height, &Node::setHeight},
    {&Pose::xScale, &Node::xScale, &Node::setXScale},
    {&Pose::yScale, &Node::yScale, &Node::setYScale},
    {&Pose::rotation, &Node::rotation, &Node::setRotation},
    {&Pose::alpha, &Node::alpha, &Node::setAlpha},
}};

struct Leg {
    Pose pose;
    Millis duration{};
    Easing easing = linear;
    bool backwards = false;
    std::function<void()> action;
};

/// One property on its way during the current leg.
struct Track {
    void (Node::*set)(float);
    float from;
    float to;
};

}  // namespace

struct TweenState : Task {
    TweenState(Node& node, Millis now) : Task(node), node(node), legStart(now) { legs.reserve(2); }

    void add(Leg leg) {
        if (leg.pose.scale) leg.pose.xScale = leg.pose.yScale = leg.pose.scale;
        legs.push_back(std::move(leg));
    }

    // Reads the starting values only now, so that a leg continues from wherever earlier legs and
    // setters left the node.
    void beginLeg() {
        const Leg& leg = legs[current];
        trackCount = 0;
        for (const Property& property : kProperties) {
            const std::optional<float>& given = leg.pose.*property.field;
            if (!given) continue;
            Track track{property.set, (node.*property.get)(), *given};
            // For from(): with alpha at 1 and 0 given, the track runs from 0 to 1.
            if (leg.backwards) std::swap(track.from, track.to);
            tracks[trackCount++] = track;
        }
        begun = true;
    }

    // At a share of 1 the target is set as given, free of rounding.
    void apply(float share) {
        for (std::size_t i = 0; i < trackCount; ++i) {
            const Track& track = tracks[i];
            (node.*track.set)(share == 1 ? track.to : track.from + (track.to - track.from) * share);
        }
    }

    void advanceTo(Millis now) {
        // One call may finish several legs when much time has passed.
        while (active() && current < legs.size()) {
            if (!begun) beginLeg();
            Leg& leg = legs[current];
            if (!reached(now, legStart + leg.duration)) {
                // reached() may end a leg up to 0.001 ms early, which puts the next start just
                // after `now`; the share must not fall below 0 then.
                apply(leg.easing(
                    std::max(0.0F, static_cast<float>((now - legStart) / leg.duration))));
                return;
            }
            finishLeg(leg);
        }
        over = true;
    }

    void finishLeg(Leg& leg) {
        apply(1);
        // The planned end, not `now`: after a 300 ms leg seen to end at 310, the next is already
        // 10 ms in.
        legStart += leg.duration;
        begun = false;
        // Set before the action, which must find a finished tween inactive.
        over = ++current == legs.size();
        // Moved out, since the action may add legs.
        if (const auto action = std::move(leg.action)) action();
    }

    Node& node;
    Millis legStart;
    std::size_t current = 0;
    std::size_t trackCount = 0;
    bool begun = false;
    std::vector<Leg> legs;
    // Room for every property; the first `trackCount` entries belong to the current leg.
    std::array<Track, kProperties.size()> tracks{};
    std::string tag;
};

Tween Tween::to(const Pose& target, Millis duration, Easing easing) {
    if (const auto self = state<TweenState>()) self->add({target, duration, easing});
    return *this;
}

Tween Tween::from(const Pose& start, Millis duration, Easing easing) {
    const auto self = state<TweenState>();
    if (!self) return *this;
    self->add({start, duration, easing, true});
    // Jump at once, or the node would show at its destination for one frame.
    if (self->legs.size() == 1) {
        // Beginning the leg here also stops advanceTo() from beginning it again and reading the
        // start value as the destination.
        self->beginLeg();
        self->apply(0);
    }
    return *this;
}

Tween Tween::wait(Millis duration) {
    // A leg without properties only lets time pass.
    return to({}, duration);
}

Tween Tween::then(std::function<void()> action) {
    // A leg without duration, due in the same advance in which the one before it ends.
    if (const auto self = state<TweenState>()) self->add({.action = std::move(action)});
    return *this;
}

Tween Tween::thenRemove() {
    if (const auto self = state<TweenState>()) then([&node = self->node] { node.remove(); });
    return *this;
}

Tween Tween::tag(std::string_view name) {
    if (const auto self = state<TweenState>()) self->tag = name;
    return *this;
}

Tween tween(Node& node) {
    return node.runtime().tweens().start(node, node.runtime().now());
}

Tween Tweens::start(Node& node, Millis now) {
    return Tween(tweens_.add(std::make_shared<TweenState>(node, now)));
}

void Tweens::cancel(std::string_view tag) {
    tweens_.forEach([tag](TweenState& tween) { tween.over = tween.tag == tag; });
}

void Tweens::cancel(const Node& node) {
    tweens_.forEach([&node](TweenState& tween) { tween.over = &tween.node == &node; });
}

void Tweens::advanceTo(Millis now) {
    tweens_.forEach([now](TweenState& tween) { tween.advanceTo(now); });
}

std::size_t Tweens::size() const {
    return tweens_.size();
}

}  // namespace engine
