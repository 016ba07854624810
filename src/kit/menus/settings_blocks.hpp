#pragma once

#include "kit/menus/on_off_switch.hpp"
#include "kit/menus/plate.hpp"
#include "kit/slider.hpp"
#include "kit/texts.hpp"

namespace kit {

/// A label at a block's left edge, which keeps its place and its room in every language.
class BlockLabel {
public:
    /// Which of the label's heights stays put: its top or its middle.
    enum class Hold { Top, Centre };

    BlockLabel(Group& block, const std::string& words, float size, Hold hold, float y, float room);

    void aggiornaText(const std::string& words);

private:
    void fit();

    TextObject& text_;
    Hold hold_;
    float y_;
    float room_;
};

/// The music and effects switches.
class SoundBlock : public Plate {
public:
    SoundBlock(Group& parent, float width, Scene& scene, const data::TestiSettings& texts);

    BlockLabel title1;
    BlockLabel title2;
};

/// The Logout control and the switch for posting results.
class FacebookBlock : public Plate {
public:
    FacebookBlock(Group& parent, Slider& list, float width, Scene& scene,
                  const std::string& syncLabel);

    BlockLabel title2;
};

// Each block is added to the list's content, with its top-left corner on the content's origin.
SoundBlock& creaSoundBlock(Slider& list, float width, Scene& scene,
                           const data::TestiSettings& texts);
FacebookBlock& creaFacebookBlock(Slider& list, float width, Scene& scene,
                                 const std::string& syncLabel);

/// For a control in the settings list: its action is over at once, and the list does not move
/// under it.
PressOptions pressInList(Slider& list);

}  // namespace kit
