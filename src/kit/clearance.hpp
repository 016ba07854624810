#pragma once

#include <span>

#include "engine/text.hpp"
#include "kit/base.hpp"

namespace kit {

/// Fits a text so that it covers none of `obstacles`, all in its parent's coordinates. The point of
/// its box at `anchor` (fractions of its width and height) stays where it is while the text is
/// wrapped onto more lines and then shrunk, a little more for one line than for several. A text
/// that cannot be cleared so is left as it was; the result tells whether it is clear.
bool keepClear(Text& text, Vec2 anchor, std::span<const Box> obstacles);

}  // namespace kit
