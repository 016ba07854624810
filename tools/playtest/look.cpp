/*
 * Finds out what is on the screen by having the runtime paint into an Observer, which draws
 * nothing and notes the texts and pictures it is given. lookAt fills in the screen's size first,
 * because the Observer takes it as its outermost clip, then paints, then reads the physics bodies.
 * The named lookups on Look search the finished lists.
 */
#include "playtest/look.hpp"

#include <algorithm>

#include "engine/painter.hpp"
#include "engine/runtime.hpp"
#include "kit/scene.hpp"

namespace playtest {
namespace {

using engine::Box;
using engine::Placement;

/// Writes down what it is asked to paint.
class Observer : public engine::Painter {
public:
    explicit Observer(Look& look)
        : look_(look), clips_{Box{0, 0, look.screen.width, look.screen.height}} {}

    void picture(const engine::Picture& picture, const Box& /*part*/, const Box& box,
                 engine::Color tint, const Placement& placement) override {
        if (tint.a > 0) note(look_.images, picture.file, placement.transform.apply(box));
    }
    void figure(const engine::Figure& /*figure*/, const Placement& /*placement*/) override {}
    void text(const engine::TextLayout& layout, const engine::Fill& fill, bool echo,
              const Placement& placement) override {
        if (echo || (fill.from.a <= 0 && fill.to.a <= 0)) return;
        note(look_.texts, layout.string, placement.transform.apply(Box::around({}, layout.size)));
    }

    // Stored already cut by the clip around it, so the last entry is the whole limit and popping
    // it restores the outer one.
    void pushClip(const Box& area) override { clips_.push_back(area.intersected(clips_.back())); }
    void popClip() override { clips_.pop_back(); }
    void pushMask(const engine::Picture& /*mask*/, const Box& box,
                  const engine::Transform& transform) override {
        pushClip(transform.apply(box));
    }
    void popMask() override { popClip(); }

private:
    void note(std::vector<Seen>& list, const std::string& name, const Box& box) const {
        // On a screen 1136 wide, a box from 1100 to 1200 keeps a visible width of 36; one with no
        // visible width or height is dropped.
        const Box visible = box.intersected(clips_.back());
        if (visible.width() > 0 && visible.height() > 0) list.push_back({name, box, visible});
    }

    Look& look_;
    std::vector<Box> clips_;
};

template <class T>
std::optional<T> lastNamed(const std::vector<T>& list, std::string_view name) {
    // Searched from the end, since what is painted later lies in front.
    const auto found = std::ranges::find(list.rbegin(), list.rend(), name, &T::name);
    return found == list.rend() ? std::nullopt : std::optional(*found);
}

}  // namespace

std::optional<Seen> Look::text(std::string_view text) const {
    return lastNamed(texts, text);
}

std::optional<Seen> Look::image(std::string_view file) const {
    return lastNamed(images, file);
}

std::optional<SeenBody> Look::body(std::string_view name) const {
    return lastNamed(bodies, name);
}

Look lookAt(engine::Runtime& runtime) {
    Look look{.screen = runtime.screen()};
    if (const std::string& name = runtime.scenes().currentName(); !name.empty()) look.scene = name;
    // The cast gives null for no scene and for a scene of another type, and levelT then stays
    // absent.
    if (const auto* scene = dynamic_cast<const kit::Scene*>(runtime.scenes().current())) {
        look.levelT = static_cast<int>(scene->levelT);
    }
    Observer observer(look);
    runtime.paint(observer);
    for (const auto& body : runtime.physics().bodies()) {
        const engine::Node& node = body->node();
        // A node's position is relative to its parent, so a body's node must have one here.
        look.bodies.push_back({body->myName(), node.parent()->toScreen(node.position()),
                               body->velocity(), body->spin()});
    }
    return look;
}

}  // namespace playtest
