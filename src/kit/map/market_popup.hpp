#pragma once

#include <vector>

#include "kit/free_rewards.hpp"
#include "kit/popup.hpp"

namespace kit {

/// One free reward in the market's list, 280 by 100.
class FreeChips : public Gruppo {
public:
    FreeChips(Group& parent, const std::string& title, const std::string& description,
              std::string_view buttonImage, int amount);

    /// The number with its golden ball; hidden once the reward is taken.
    Group& amountShown;
    Image& tasto;
};

/// The list of the free rewards.
class MarketPopup : public PopUp {
public:
    MarketPopup(Group& parent, Scene& scene, FreeRewards& rewards, const data::TestiVari& texts);

    /// Hides the amounts of the rewards that have been taken since it was built.
    void refresh();

private:
    struct Entry {
        data::FreeReward reward;
        FreeChips* tile;
    };

    void addHeader(const std::string& title);
    void addList(FreeRewards& rewards, const data::TestiVari& texts);

    std::vector<Entry> entries_;
};

FreeChips& creaFreeChips(Group& parent, const std::string& title, const std::string& description,
                         std::string_view buttonImage, int amount);
MarketPopup& creaMarketSoldiPopup(Scene& scene, FreeRewards& rewards, const data::TestiVari& texts);

}  // namespace kit
