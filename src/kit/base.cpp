/*
 * Adds basic pieces to a group and holds small layout helpers. Rectangles are positioned by their
 * centre, so the helpers convert from corners and edges. A group reads the screen's size once,
 * when it is built.
 */
#include "kit/base.hpp"

#include "engine/runtime.hpp"

namespace kit {

Gruppo::Gruppo(Group& parent)
    : AnchoredGroup(parent), _W(runtime().screen().width), _H(runtime().screen().height) {}

CornerRect::CornerRect(Group& parent, float width, float height, Fill fill)
    : Rect(parent, width, height, fill) {
    aggiorna(width, height);
}

void CornerRect::aggiorna(float width, float height) {
    setSize(width, height);
    setPosition(width / 2, height / 2);
}

Gruppo& creaGruppo(Group& parent) {
    return parent.add<Gruppo>();
}

CornerRect& creaRect(Group& parent, float width, float height, Fill fill) {
    return parent.add<CornerRect>(width, height, fill);
}

Image& createImage(Group& parent, std::string_view file, float width, float height) {
    return parent.add<Image>(file, width, height);
}

Rect& creaImmagineTrasparente(Group& parent) {
    const Size screen = parent.runtime().screen();
    return creaRect(parent, screen.width, screen.height);
}

Rect& separator(Group& parent, float panelWidth, float top) {
    // In a panel 200 wide the rule is 194 wide and centred at 100, so it runs from 3 to 197.
    return at(parent.add<Rect>(panelWidth - 6, 1, app_color), panelWidth / 2, top + 0.5F);
}

void shrinkToWidth(Node& node, float width) {
    // A node 200 wide gets 0.75 for a width of 150; one that fits is set to 1, whatever scale it
    // had.
    node.setScale(node.width() > width ? width / node.width() : 1);
}

}  // namespace kit
