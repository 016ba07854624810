/*
 * Keeps the node's size equal to that of its layout, which alone holds the string and style.
 */
#include "engine/text.hpp"

#include "engine/painter.hpp"
#include "engine/runtime.hpp"

namespace engine {

Text::Text(Group& parent, const std::string& string, const TextStyle& style, Fill fill)
    : Node(parent), fill_(fill) {
    layOut(string, style);
}

void Text::setString(const std::string& string) {
    if (string != layout_->string) layOut(string, layout_->style);
}

void Text::setStyle(const TextStyle& style) {
    layOut(layout_->string, style);
}

void Text::layOut(const std::string& string, const TextStyle& style) {
    layout_ = runtime().typesetter().layOut(string, style);
    // Reads only `layout_`, because `string` or `style` may have referred into the layout just
    // replaced.
    setSize(layout_->size.width, layout_->size.height);
}

void Text::paintSelf(Painter& painter, const Placement& placement, const Box& /*visible*/) const {
    if (!layout_->string.empty()) painter.text(*layout_, fill_, echo_, placement);
}

}  // namespace engine
