/*
 * Finds the nodes that a touch concerns, by searching the stage or by climbing from the focus
 * holder, then emits the touch to those that have listeners.
 */
#include "engine/touch_router.hpp"

namespace engine {

void TouchRouter::deliver(Group& stage, const Touch& touch) {
    // A new touch must not inherit the focus of an earlier one with the same id.
    if (touch.began()) releaseFocus(touch.id);
    const auto focus = focus_.find(touch.id);
    Node* const holder = focus == focus_.end() ? nullptr : focus->second.get();

    // Settled first, since listeners move and remove nodes.
    std::vector<Node*> targets;
    for (Node* node = holder; node; node = node->parent()) targets.push_back(node);
    if (!holder) collectUnder(stage, touch.position, targets);

    for (Node* node : targets) {
        if (node->touchListeners_) node->touchListeners_->emit(touch);
    }
    if (!holder) screenWide_.emit(touch);
    if (touch.lifted()) releaseFocus(touch.id);
}

bool TouchRouter::collectUnder(Node& node, Vec2 point, std::vector<Node*>& found) {
    if (node.alpha() <= 0) return false;
    const Vec2 local = node.transform().inverse().apply(point);
    if (!node.covers(local)) return false;

    if (const auto* group = dynamic_cast<const Group*>(&node)) {
        bool hit = false;
        const auto& children = group->children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            // The search comes before `||`, so that nodes behind a hit are found too.
            hit = collectUnder(**child, local, found) || hit;
        }
        // A group counts as touched only through a child, however large its own area.
        if (!hit) return false;
    }
    found.push_back(&node);
    return true;
}

}  // namespace engine
