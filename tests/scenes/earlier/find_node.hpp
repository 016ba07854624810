#pragma once

#include "engine/group.hpp"

namespace scenes {

/// The first node of this kind within the group, at any depth.
template <class Wanted>
Wanted* findNode(engine::Group& group) {
    for (const auto& child : group.children()) {
        if (auto* found = dynamic_cast<Wanted*>(child.get())) return found;
        if (auto* inner = dynamic_cast<engine::Group*>(child.get())) {
            if (Wanted* found = findNode<Wanted>(*inner)) return found;
        }
    }
    return nullptr;
}

}  // namespace scenes
