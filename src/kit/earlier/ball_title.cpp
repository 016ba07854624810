#include "kit/earlier/ball_title.hpp"

#include "engine/runtime.hpp"

namespace kit {
namespace {

// Small, because the menu's perspective draws the nearest titles a quarter larger, and on a
// narrow screen the balls stand closer together.
constexpr float kTitleSize = 10;
constexpr float kDesignWidth = 568;

}  // namespace

TextObject& creaTitoloBall(Group& parent, const std::string& title) {
    const float size = kTitleSize * std::min(1.0F, parent.runtime().screen().width / kDesignWidth);
    return creaTextGoal(parent, title, size, kScoreGold);
}

}  // namespace kit
