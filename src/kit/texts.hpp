#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/text.hpp"
#include "kit/base.hpp"

namespace kit {

inline constexpr const char* kGameFont = "myCooper";
inline constexpr const char* kHandFont = "Sketchica";
/// The plain face of the device, for the earlier scenes' bare labels.
inline constexpr const char* kSystemFont = "system";
inline constexpr float kSystemFontSize = 16;

/// A string in the game's own look: shadows or an outline under a main layer, placed by its centre.
class TextObject : public Gruppo {
public:
    struct Echo {
        Vec2 offset;
        Color color;
    };

    TextObject(Group& parent, const std::string& string, const TextStyle& style, Fill fill,
               std::span<const Echo> echoes);

    /// The main layer, whose size layouts go by.
    Text& text;

    /// The text stays centred where it is; a caller that aligns an edge places it again.
    void aggiornaText(const std::string& string);
    /// Centres each wrapped line in the text's width, in every layer.
    TextObject& centreLines();

private:
    std::vector<Text*> echoes_;
};

/// Engraved.
TextObject& creaText(Group& parent, const std::string& string, float size, Color color = kWhite);
/// Engraved, in the hand-written font.
TextObject& creaText2(Group& parent, const std::string& string, float size, Color color = kWhite);
/// Engraved and wrapped.
TextObject& creaTextGroup(Group& parent, const std::string& string, float size, Color color,
                          float width);
/// One plain layer in the system font, placed by its centre.
Text& systemText(Group& parent, const std::string& string, float size = kSystemFontSize,
                 Color color = kWhite);
/// Outlined in white, with a gradient.
TextObject& creaTextGoal(Group& parent, const std::string& string, float size,
                         Color color = kScoreGold);
/// Outlined and wrapped.
TextObject& creaTextGoalWidth(Group& parent, const std::string& string, float size, Color color,
                              float width);

}  // namespace kit
