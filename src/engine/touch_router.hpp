#pragma once

#include <map>
#include <vector>

#include "engine/group.hpp"

namespace engine {

/// Delivers touches. A touch goes to every node under the finger from front to back, a group
/// after its children, and then to the screen-wide listeners. Once a node holds the touch's focus,
/// later events go only to that node and to the groups around it.
class TouchRouter {
public:
    void deliver(Group& stage, const Touch& touch);

    /// The focus lasts until it is released, the finger lifts or the node goes.
    void setFocus(Node& node, TouchId id) { focus_[id] = node; }
    void releaseFocus(TouchId id) { focus_.erase(id); }
    void releaseAllFocus() { focus_.clear(); }
    /// Whether a node holds the touch: while a touch begins, one in front has taken it.
    bool isHeld(TouchId id) const {
        const auto focus = focus_.find(id);
        return focus != focus_.end() && focus->second.get() != nullptr;
    }

    Signal<Touch>& screenWide() { return screenWide_; }
    std::size_t listenerCount() const { return screenWide_.size(); }

private:
    /// Returns whether the point, in the parent's coordinates, lies on the node.
    static bool collectUnder(Node& node, Vec2 point, std::vector<Node*>& found);

    std::map<TouchId, Ref<Node>> focus_;
    Signal<Touch> screenWide_;
};

}  // namespace engine
