#pragma once

#include "engine/node.hpp"

namespace kit {

/// A node's place once it has come in.
struct Destination {
    engine::Node& node;
    engine::Vec2 dest;
};

}  // namespace kit
