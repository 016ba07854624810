/*
 * Builds the strip that states a level's limit. The constructor wraps the words first, then sizes
 * the black strip and its two caps from the height they take, and keeps that height so that later
 * words are scaled into the same room. The strip and the caps both come from one helper that
 * stacks three pictures.
 */
#include "kit/map/limit_banner.hpp"

namespace kit {
namespace {

constexpr float kCapWidth = 20;

/// Three pictures one above the other, of which the middle one stretches.
Gruppo& threeSlices(Group& parent, const std::string& name, Size size, float endHeight) {
    Gruppo& strip = creaGruppo(parent);
    // At a height of 40 with ends of 7, the middle gets 26. A height below twice `endHeight` would
    // make it negative.
    const float middle = size.height - 2 * endHeight;
    createImage(strip, name + "_top.png", size.width, endHeight).setTopLeft(0, 0);
    createImage(strip, name + "_mid.png", size.width, middle).setTopLeft(0, endHeight);
    createImage(strip, name + "_bot.png", size.width, endHeight).setTopLeft(0, endHeight + middle);
    return strip;
}

const char* capName(data::LimitType type) {
    if (type == data::LimitType::Time) return "com_tim";
    return type == data::LimitType::Balls ? "com_palle" : "com_err";
}

}  // namespace

LimitBanner::LimitBanner(Group& parent, float width, const std::string& words, data::LimitType type)
    : Gruppo(parent),
      text_(creaTextGroup(*this, words, 14, kWhite, width - 60)),
      room_(text_.height()) {
    const float stripHeight = room_ + 4;
    const float height = stripHeight + 4;
    // The strip reaches from the centre of one cap to the centre of the other, so the caps cover
    // its ends. It goes to the back because the text was created before it.
    at(creaLimiteBackBlack(*this, width - kCapWidth, stripHeight), width / 2, height / 2).toBack();
    text_.setPosition(width / 2, height / 2);
    at(creaLimiteReg(*this, type, height), kCapWidth / 2, height / 2);
    at(creaLimiteReg(*this, type, height), width - kCapWidth / 2, height / 2).setRotation(180);
}

// Longer words shrink to the first height, while shorter ones are not enlarged, as the scale stops
// at 1.
void LimitBanner::aggiornaText(const std::string& words) {
    text_.aggiornaText(words);
    // One more digit can push a word onto a new line.
    text_.setScale(std::min(1.0F, room_ / text_.height()));
}

LimitBanner& creaLimite(Group& parent, float width, const std::string& words,
                        data::LimitType type) {
    return parent.add<LimitBanner>(width, words, type);
}

Gruppo& creaLimiteBackBlack(Group& parent, float width, float height) {
    return threeSlices(parent, "black", {width, height}, 10);
}

Gruppo& creaLimiteReg(Group& parent, data::LimitType type, float height) {
    return threeSlices(parent, capName(type), {kCapWidth, height}, 7);
}

}  // namespace kit
