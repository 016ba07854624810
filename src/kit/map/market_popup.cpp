/*
 * Builds a popup that lists the rewards of a fixed table in a vertical slider, between a header
 * and a cancel button. Each tile shows the amount that the database gives for its reward, and a
 * tap on the tile's button passes that reward to the `FreeRewards` object. The popup remembers
 * which tile belongs to which reward, so `refresh` can ask the database again and hide the amounts
 * that have become zero.
 */
#include "kit/map/market_popup.hpp"

#include <limits>

#include "kit/panel.hpp"
#include "kit/reward_popup.hpp"
#include "kit/slider.hpp"
#include "kit/text_button.hpp"

namespace kit {
namespace {

using data::FreeReward;
using data::TestiVari;

constexpr float kPanelSize = 300;
constexpr Size kTile{280, 100};

// The texts are pointers to members, so the table can be constant while the words come from the
// `TestiVari` given when the popup is built.
struct Offer {
    FreeReward reward;
    std::string TestiVari::*title;
    std::string TestiVari::*description;
    std::string_view button;
};

constexpr Offer kOffers[] = {
    {FreeReward::Rate, &TestiVari::rate, &TestiVari::rate_desc, "tasto_stelle.png"},
    {FreeReward::Facebook, &TestiVari::facebook, &TestiVari::facebook_desc, "tasto_facebook.png"},
    {FreeReward::Twitter, &TestiVari::twitter, &TestiVari::twitter_desc, "tasto_twitter.png"},
    {FreeReward::Try, &TestiVari::try_, &TestiVari::try_desc, "tasto_hopsary.png"},
};

}  // namespace

FreeChips::FreeChips(Group& parent, const std::string& title, const std::string& description,
                     std::string_view buttonImage, int amount)
    : Gruppo(parent),
      amountShown(add<Group>()),
      tasto(at(createImage(*this, buttonImage, 50, 50), 245, 65)) {
    creaBackColor4(*this, kTile.width, kTile.height).toBack();
    TextObject& heading = creaText(*this, title, 18);
    heading.setTop(5);
    const float rule = heading.box().bottom + 2;
    add<Rect>(kTile.width - 4, 1).setTopLeft(2, rule);
    creaTextGroup(*this, description, 12, kWhite, 170).setTopLeft(10, rule + 5);

    const Image& icon = at(goldenBall(amountShown, 20), 260, heading.y());
    at(creaText(amountShown, timesLabel(amount), 20), 0, icon.y()).setRight(icon.box().left);
    if (amount == 0) amountShown.setAlpha(0);

    // The amount has to be laid out before this, since its left edge limits the heading. If that
    // edge is at 220, the heading gets 205 and runs from 10 to 215, which leaves a gap of 5.
    shrinkToWidth(heading, amountShown.box().left - 15);
    heading.setLeft(10);
}

MarketPopup::MarketPopup(Group& parent, Scene& scene, FreeRewards& rewards, const TestiVari& texts)
    : PopUp(parent, scene, Dim{0.8F}) {
    addHeader(texts.free);
    const Rect& sep2 = separator(popG, kPanelSize, kPanelSize - 65);
    TextButton& tastoCancel = creaTastoText(popG, texts.cancel, {}, kTile.width);
    at(tastoCancel, kPanelSize / 2, 0).setTop(sep2.box().bottom + 5);
    closesWith(tastoCancel);
    addList(rewards, texts);
    addBack(kPanelSize, kPanelSize);
}

// This only hides: an amount that rises above zero again stays transparent until a new popup is
// built.
void MarketPopup::refresh() {
    for (const auto& [reward, tile] : entries_) {
        if (scene.game.db.freeRewardAmount(reward) == 0) tile->amountShown.setAlpha(0);
    }
}

void MarketPopup::addHeader(const std::string& title) {
    TextObject& text = addTitle(title, kPanelSize);
    text.setPosition(kPanelSize / 2 - 10, 18);
    at(goldenBall(popG, 20), 0, text.y()).setLeft(text.box().right + 2);
    popG.add<Rect>(kPanelSize - 6, 6, app_color).setTopLeft(3, 34);
}

void MarketPopup::addList(FreeRewards& rewards, const TestiVari& texts) {
    // The list starts at 41 and is 194 high, so it ends at 235, where the constructor drew the
    // separator.
    auto& slide2 = popG.add<Slider>(scene, Axis::Vertical, kTile.width, 194);
    at(slide2, kPanelSize / 2, 0).setTop(41);
    slide2.setLevel(Layer::Popup);

    float top = 5;
    for (const Offer& offer : kOffers) {
        FreeChips& tile = creaFreeChips(slide2.sl, texts.*offer.title, texts.*offer.description,
                                        offer.button, scene.game.db.freeRewardAmount(offer.reward));
        tile.setTopLeft(0, top);
        top += kTile.height + 10;
        entries_.push_back({offer.reward, &tile});
        // `rewards` is held by reference and must outlive this handler; the reward itself is
        // copied.
        const auto visit = [this, &rewards, reward = offer.reward] {
            scene.click();
            rewards.visit(reward);
        };
        slide2.addRow(tile.tasto, {.entry = RowPress::Entry::StopsList,
                                   .threshold = std::numeric_limits<float>::infinity(),
                                   .show = swellWhenPressed(tile.tasto),
                                   .onTap = visit});
    }
    // Four tiles of 100 with gaps of 10 end at 435 and leave `top` at 445, so this is 440 high and
    // keeps 5 free below the last tile.
    creaRect(slide2.sl, kTile.width, top - 5).toBack();
}

FreeChips& creaFreeChips(Group& parent, const std::string& title, const std::string& description,
                         std::string_view buttonImage, int amount) {
    return parent.add<FreeChips>(title, description, buttonImage, amount);
}

MarketPopup& creaMarketSoldiPopup(Scene& scene, FreeRewards& rewards, const TestiVari& texts) {
    return scene.add<MarketPopup>(scene, rewards, texts);
}

}  // namespace kit
