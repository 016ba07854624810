#pragma once

#include <string_view>

#include "engine/group.hpp"
#include "engine/image.hpp"
#include "engine/shapes.hpp"
#include "engine/tween.hpp"

/// `oggetti`: the pieces that scenes are built from. A factory adds its piece to the group it is
/// given and returns it for the caller to place.
namespace kit {

using namespace engine;

inline constexpr Color app_color = rgb(242, 214, 108);
/// Of scores, clocks and messages in play.
inline constexpr Color kScoreGold = rgb(232, 174, 11);

/// The kit's group: laid out from its top-left corner and placed by the centre of its content.
class Gruppo : public AnchoredGroup {
public:
    explicit Gruppo(Group& parent);

    /// The size of the screen.
    const float _W;
    const float _H;
};

/// A rectangle that keeps its top-left corner on its parent's origin.
class CornerRect : public Rect {
public:
    CornerRect(Group& parent, float width, float height, Fill fill);

    void aggiorna(float width, float height);
};

Gruppo& creaGruppo(Group& parent);
CornerRect& creaRect(Group& parent, float width, float height, Fill fill = kClear);
Image& createImage(Group& parent, std::string_view file, float width, float height);
/// Covers the screen and draws nothing.
Rect& creaImmagineTrasparente(Group& parent);

/// A gold rule across a panel of this width, stopping 3 short of either side.
Rect& separator(Group& parent, float panelWidth, float top);

/// Scales a node down, never up, until it is no wider than this.
void shrinkToWidth(Node& node, float width);

/// Makes a node transparent and hands it back.
template <class T>
T& hidden(T& node) {
    node.setAlpha(0);
    return node;
}

}  // namespace kit
