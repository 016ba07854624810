#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/services/native.hpp"
#include "engine/text_layout.hpp"

namespace platform {

/// One line of text and its centre on the screen.
struct Label {
    std::shared_ptr<const engine::TextLayout> text;
    engine::Vec2 centre;
};

struct DialogButton {
    engine::Box box;
    Label label;
};

/// Where the parts of a dialog lie on the screen, in content units.
struct DialogLayout {
    engine::Box panel;
    std::vector<Label> title;
    std::vector<Label> message;
    std::optional<engine::Box> field;
    std::vector<DialogButton> buttons;
};

/// The font of the message and the text field.
engine::Font dialogFont(float size);

/// A panel in the middle of the screen. For a long message it grows wider and its print smaller;
/// what even then has no room is cut off.
DialogLayout layOutDialog(const engine::Dialog& dialog, engine::Size screen, engine::Media& media);

}  // namespace platform
