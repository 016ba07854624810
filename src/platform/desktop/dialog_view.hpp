#pragma once

#include <string_view>

#include "engine/events.hpp"
#include "engine/painter.hpp"
#include "platform/desktop/dialog_layout.hpp"

namespace platform {

/// One native dialog, drawn in the window, from its opening until the player has answered.
class DialogView {
public:
    DialogView(const engine::Dialog& dialog, engine::Size screen, engine::Media& media);

    void touch(const engine::Touch& touch);
    /// Adds UTF-8 to the text field, if there is one.
    void type(std::string_view text);
    void eraseLetter();
    /// Presses the last button.
    void confirm() { chosen_ = layout_.buttons.size() - 1; }
    /// Presses the first button.
    void dismiss() { chosen_ = 0; }

    bool hasTextField() const { return layout_.field.has_value(); }
    /// Nothing until a button was pressed.
    std::optional<engine::DialogAnswer> answer() const;

    void advance(engine::Millis elapsed) { age_ += elapsed; }
    void paint(engine::Painter& painter) const;

private:
    std::optional<std::size_t> buttonAt(engine::Vec2 point) const;
    void showTyped();
    void paintField(engine::Painter& painter, const engine::Placement& placement) const;
    void paintButtons(engine::Painter& painter, const engine::Placement& placement) const;

    engine::Size screen_;
    engine::Typesetter typesetter_;
    DialogLayout layout_;
    engine::Millis age_{};
    std::string typed_;
    std::shared_ptr<const engine::TextLayout> typedLine_;
    std::optional<std::size_t> pressed_;
    bool overPressed_ = false;
    std::optional<std::size_t> chosen_;
};

}  // namespace platform
