#pragma once

#include <functional>
#include <map>

#include "kit/menus/settings_blocks.hpp"
#include "kit/panel.hpp"

namespace kit {

/// The flag and the name of the language in use, and an arrow.
class LanguageHeader : public Group {
public:
    static constexpr float kHeight = 32;

    LanguageHeader(Group& parent, float right);

    void show(const data::Lingua& lingua);
    void highlight(bool on);
    Tween turnArrow(float degrees);

private:
    float right_;
    CornerRect& back_;
    Image& bandiera_;
    TextObject& text_;
    Image& fr_;
};

/// Shows the language in use and unfolds, downwards, a grid of flags to choose another.
class LanguageBlock : public Plate {
public:
    /// `aggiorna` runs after each choice.
    LanguageBlock(Group& parent, Slider& list, float width, Scene& scene, const std::string& title,
                  std::function<void()> aggiorna);

    BlockLabel title1;

private:
    struct Choice {
        data::Lingua lingua;
        Vec2 place;
    };

    Plate& buildGrid(float width);
    void toggle();
    void choose(data::Language language);
    Tween moveSelector(data::Language language);

    Slider& list_;
    Scene& scene_;
    std::function<void()> aggiorna_;
    std::map<data::Language, Choice> choices_;
    BackColorPanel& back_;
    LanguageHeader& group_;
    Rect& sep_;
    Node* selector_ = nullptr;
    Plate& sel_;
    bool done_ = false;
};

LanguageBlock& creaLinguaBlock(Slider& list, float width, Scene& scene, const std::string& title,
                               std::function<void()> aggiorna);
/// A flag over its language's name, `size` wide.
Gruppo& creaGruppoLingua(Group& parent, const data::Lingua& lingua, float size);

}  // namespace kit
