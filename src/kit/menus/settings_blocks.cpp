/*
 * Lays out the settings blocks, each with two rows of labels and controls on a common panel. The
 * constructors add labels and controls first, then call addPanel(), which puts the background
 * behind them and returns the size for setPlate(). The switches hand their changes to the
 * preference functions, whose result decides whether the thumb stays.
 */
#include "kit/menus/settings_blocks.hpp"

#include "kit/menus/preferences.hpp"
#include "kit/panel.hpp"
#include "kit/text_button.hpp"

namespace kit {
namespace {

constexpr float kMargin = 10;
/// From one row's bottom to the next one's top, with the separator halfway.
constexpr float kRowGap = 11;
constexpr float kSwitchHeight = OnOffSwitch::kSize.height;
// The second row starts at 10 + 31 + 11 = 52 here, and at 10 + 50 + 11 = 71 below the taller
// logout button.
constexpr float kEffectsTop = kMargin + kSwitchHeight + kRowGap;
constexpr float kLogoutHeight = 50;
constexpr float kPostingTop = kMargin + kLogoutHeight + kRowGap;
constexpr float kDimmed = 0.3F;

float switchLeft(float width) {
    return width - 200;
}

BlockLabel switchLabel(Group& block, const std::string& words, float size, float top, float width) {
    // The room ends 5 short of the switch: in a block 400 wide the switch starts at 200 and the
    // label may run from 10 to 195.
    return {block, words, size, BlockLabel::Hold::Top, top, switchLeft(width) - kMargin - 5};
}

void addSwitch(Group& block, Scene& scene, float width, float top, bool on,
               OnOffSwitch::OnChange onChange) {
    block.add<OnOffSwitch>(scene, on, std::move(onChange)).setTopLeft(switchLeft(width), top);
}

/// Adds the separator above the second row and the panel behind both; returns the block's size.
Size addPanel(Group& block, float width, float secondRowTop) {
    // With the effects row at 52 the panel is 52 + 31 + 10 = 93 high.
    const float height = secondRowTop + kSwitchHeight + kMargin;
    separator(block, width, secondRowTop - 6);
    creaBackColor3(block, width, height).toBack();
    return {width, height};
}

}  // namespace

BlockLabel::BlockLabel(Group& block, const std::string& words, float size, Hold hold, float y,
                       float room)
    : text_(creaText(block, words, size)), hold_(hold), y_(y), room_(room) {
    fit();
}

void BlockLabel::aggiornaText(const std::string& words) {
    text_.aggiornaText(words);
    fit();
}

// Runs after every change of words. Shrinking comes first, because the edges set below depend on
// the final size.
void BlockLabel::fit() {
    shrinkToWidth(text_, room_);
    text_.setLeft(kMargin);
    if (hold_ == Hold::Top) {
        text_.setTop(y_);
    } else {
        text_.setY(y_);
    }
}

SoundBlock::SoundBlock(Group& parent, float width, Scene& scene, const data::TestiSettings& texts)
    : Plate(parent),
      title1(switchLabel(*this, texts.song, 18, kMargin, width)),
      title2(switchLabel(*this, texts.sound, 18, kEffectsTop, width)) {
    // The music switch starts from the stored setting, the effects switch from the scene's own
    // flag, which switchEffects() keeps in step.
    addSwitch(*this, scene, width, kMargin, scene.game.db.volume().song,
              [&scene](bool on) { return switchMusic(scene, on); });
    addSwitch(*this, scene, width, kEffectsTop, scene.sound,
              [&scene](bool on) { return switchEffects(scene, on); });
    setPlate(addPanel(*this, width, kEffectsTop));
}

FacebookBlock::FacebookBlock(Group& parent, Slider& list, float width, Scene& scene,
                             const std::string& syncLabel)
    : Plate(parent), title2(switchLabel(*this, syncLabel, 14, kPostingTop, width)) {
    online::Online& online = scene.game.online;
    TextButton& logout = at(creaTastoText(*this, "Logout", {}, 0), 0, kMargin + kLogoutHeight / 2);
    logout.setRight(width - kMargin);
    // The dimming is only a look: the button still takes presses, so the action checks the login
    // itself at the moment of the tap.
    logout.setAlpha(online.facebook.my_login ? 1 : kDimmed);
    // Dims from the logout notice rather than from the tap, so a logout started elsewhere shows
    // here as well.
    online.onLogout(logout, [&logout] { logout.setAlpha(kDimmed); });
    const auto logOut = [&online] {
        if (online.facebook.my_login) online.logout();
    };
    scene.pressable(logout, Layer::Screen, logOut, pressInList(list));
    // Shares the logout button's middle, 10 + 25 = 35, so that both read as one row.
    at(creaText(*this, "Facebook", 18), 0, logout.y()).setLeft(kMargin);

    addSwitch(*this, scene, width, kPostingTop, scene.game.db.faceLogin().publish,
              [&scene](bool on) { return switchPosting(scene, on); });
    setPlate(addPanel(*this, width, kPostingTop));
}

SoundBlock& creaSoundBlock(Slider& list, float width, Scene& scene,
                           const data::TestiSettings& texts) {
    return list.sl.add<SoundBlock>(width, scene, texts);
}

FacebookBlock& creaFacebookBlock(Slider& list, float width, Scene& scene,
                                 const std::string& syncLabel) {
    return list.sl.add<FacebookBlock>(list, width, scene, syncLabel);
}

PressOptions pressInList(Slider& list) {
    // Holds the list by reference, so the list must outlive the controls that use these options.
    return {.keepsLayer = true, .onHold = [&list](bool held) { list.standStill(held); }};
}

}  // namespace kit
