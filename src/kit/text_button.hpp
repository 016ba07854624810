#pragma once

#include <optional>

#include "kit/texts.hpp"

namespace kit {

struct ButtonIcon {
    std::string_view file;
    float width;
    float height;
};

/// A pill with a label, 50 high. The scene makes it pressable.
class TextButton : public Gruppo {
public:
    using TextFactory = TextObject& (*)(Group&, const std::string&, float, Color);

    TextButton(Group& parent, TextFactory makeText, const std::string& label,
               const std::optional<ButtonIcon>& icon, float width);

private:
    void buildPill(float innerWidth);
};

/// With a width of 0 the button fits its label; with any other, the label fits the button.
TextButton& creaTastoText(Group& parent, const std::string& label,
                          const std::optional<ButtonIcon>& icon, float width);
/// The same in the hand-written font.
TextButton& creaTastoTextFont(Group& parent, const std::string& label,
                              const std::optional<ButtonIcon>& icon, float width);

}  // namespace kit
