#include "kit/texts.hpp"

#include <array>

#include "engine/runtime.hpp"

namespace kit {
namespace {

using Echo = TextObject::Echo;

TextObject& engraved(Group& parent, const std::string& string, const TextStyle& style,
                     Color color) {
    const float unit = 320 / parent.runtime().screen().height;
    const std::array<Echo, 2> echoes{
        {{{0, -unit}, rgb(0, 0, 0, 120)}, {{0, unit}, rgb(255, 255, 255, 60)}}};
    return parent.add<TextObject>(string, style, color, echoes);
}

/// On a very wide Android screen outlined texts are built smaller and scaled back up.
float outlineReduction(const Runtime& runtime) {
    const float width = runtime.screen().width;
    return runtime.device().platformName == "Android" && width > 1000 ? 1000 / width : 1;
}

Color lighter(Color color) {
    const auto raise = [](float component) { return std::min(1.0F, component + 20.0F / 255); };
    return {raise(color.r), raise(color.g), raise(color.b)};
}

}  // namespace

TextObject::TextObject(Group& parent, const std::string& string, const TextStyle& style, Fill fill,
                       std::span<const Echo> echoes)
    : Gruppo(parent), text(add<Text>(string, style, fill)) {
    text.setPosition(text.width() / 2, text.height() / 2);
    for (const Echo& echo : echoes) {
        Text& layer = add<Text>(string, style, echo.color);
        layer.setPosition(text.position() + echo.offset);
        layer.markAsEcho();
        echoes_.push_back(&layer);
    }
    text.toFront();
}

void TextObject::aggiornaText(const std::string& string) {
    text.setString(string);
    for (Text* layer : echoes_) layer->setString(string);
}

TextObject& TextObject::centreLines() {
    TextStyle style = text.style();
    style.centredLines = true;
    text.setStyle(style);
    for (Text* layer : echoes_) layer->setStyle(style);
    return *this;
}

TextObject& creaText(Group& parent, const std::string& string, float size, Color color) {
    return engraved(parent, string, {{kGameFont, size}}, color);
}

TextObject& creaText2(Group& parent, const std::string& string, float size, Color color) {
    return engraved(parent, string, {{kHandFont, size}}, color);
}

TextObject& creaTextGroup(Group& parent, const std::string& string, float size, Color color,
                          float width) {
    return engraved(parent, string, {{kGameFont, size}, width}, color);
}

Text& systemText(Group& parent, const std::string& string, float size, Color color) {
    return parent.add<Text>(string, TextStyle{{kSystemFont, size}}, color);
}

TextObject& creaTextGoal(Group& parent, const std::string& string, float size, Color color) {
    return creaTextGoalWidth(parent, string, size, color, 0);
}

TextObject& creaTextGoalWidth(Group& parent, const std::string& string, float size, Color color,
                              float width) {
    const float reduction = outlineReduction(parent.runtime());
    const float diagonal = size * reduction / 30;
    const float straight = 1.5F * diagonal;
    const std::array<Echo, 9> echoes{{
        {{-diagonal, -diagonal}, kWhite},
        {{diagonal, -diagonal}, kWhite},
        {{0, -straight}, kWhite},
        {{0, straight}, kWhite},
        {{-diagonal, diagonal}, kWhite},
        {{diagonal, diagonal}, kWhite},
        {{straight, 0}, kWhite},
        {{-straight, 0}, kWhite},
        {{diagonal / 2, diagonal / 2}, rgb(0, 0, 0, 180)},
    }};
    const TextStyle style{{kGameFont, size * reduction}, width * reduction};
    auto& outlined = parent.add<TextObject>(string, style, Fill(lighter(color), color), echoes);
    outlined.setScale(1 / reduction);
    return outlined;
}

}  // namespace kit
