#pragma once

#include <vector>

#include "engine/group.hpp"

namespace scenes {

/// Every node of this class in a tree, depth first.
template <class T>
std::vector<const T*> findNodes(const engine::Node& node) {
    if (const auto* found = dynamic_cast<const T*>(&node)) return {found};
    std::vector<const T*> all;
    if (const auto* group = dynamic_cast<const engine::Group*>(&node)) {
        for (const auto& child : group->children()) {
            for (const T* found : findNodes<T>(*child)) all.push_back(found);
        }
    }
    return all;
}

/// The first of them; null when there is none.
template <class T>
const T* findNode(const engine::Node& node) {
    const auto all = findNodes<T>(node);
    return all.empty() ? nullptr : all.front();
}

/// The first of them, to be worked on.
template <class T>
T* findNode(engine::Group& group) {
    return const_cast<T*>(findNode<T>(static_cast<const engine::Node&>(group)));
}

}  // namespace scenes
