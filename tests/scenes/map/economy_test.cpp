/*
 * Buys states and collects free rewards on the map, then compares the balance, the panel texts and
 * the calls sent to the platform. The sums follow from the start: the player has 200, Home costs
 * 100, Brasile 1000, and a free reward pays 300. A reward is paid when the app resumes, so
 * comeBack() follows the press of a reward button. The failure cases make the database refuse one
 * kind of write and expect the balance to stay as it was.
 */
#include "tests/scenes/map/map_test.hpp"

namespace scenes {
namespace {

class MapEconomy : public MapTest {
protected:
    void buyHome() {
        openMap();
        openState(kHome);
        pressText("Unblock");
        pressText("Confirm");
    }
    void comeBack() {
        session().system(SystemEvent::Suspend);
        session().system(SystemEvent::Resume);
    }
    // Keeps only the unlockAchievement calls of a fresh look(). The tests count on look() giving
    // the calls since the look before: an achievement in the first list is not in the second
    // unless it was sent again.
    std::vector<Call> achievementsSent() {
        std::vector<Call> calls = look().calls;
        std::erase_if(calls, [](const Call& call) { return call.call != "unlockAchievement"; });
        return calls;
    }
    static Call achievement(const std::string& id) {
        return {"gameNetwork", "unlockAchievement", {id}};
    }
};

TEST_F(MapEconomy, AStateThatCostsTooMuchIsRefusedWithTheShortfall) {
    openMap();
    openState(kBrasile);
    pressText("Unblock");
    EXPECT_THAT(look(), AllOf(ShowsText("\tYou need other:  800"), Not(ShowsText("Confirm"))));
    pressText("Cancel");
    EXPECT_THAT(look(), AtLayer(Layer::Screen));
    EXPECT_EQ(game().db.balance(), 200);
}

TEST_F(MapEconomy, ABalancePastThirtyTwoBitsBuysAStateThatHoldsNoOne) {
    // Adds to the 200 at the start, which makes 3000000200, beyond the 2147483647 that a signed
    // 32-bit number holds.
    sql("INSERT INTO soldi (num) VALUES (3000000000)");
    // The panel still offers Unblock, so a stored 2 does not count as unlocked.
    sql("UPDATE stati SET sbloccato = 2 WHERE id = 3");
    openMap();
    openState(kBrasile);
    EXPECT_THAT(look(), AllOf(ShowsText("3000000200 x"), ShowsText("Unblock")));
    pressText("Unblock");
    pressText("Confirm");
    EXPECT_EQ(game().db.balance(), 3'000'000'200 - 1000);
    EXPECT_TRUE(game().db.get_stato_percorso(kBrasile)->sbloccato);
}

TEST_F(MapEconomy, APricePastThirtyTwoBitsShowsWholeAndOneBelowZeroCostsNothing) {
    sql("UPDATE stati SET prezzo = 3000000000 WHERE id = 3");
    openMap();
    openState(kBrasile);
    EXPECT_THAT(look(), ShowsText("3000000000 x"));
    pressText("Unblock");
    // The price of 3000000000 less the 200 in hand.
    EXPECT_THAT(look(), ShowsText("\tYou need other:  2999999800"));
    pressText("Cancel");
    back();

    // The lowest 64-bit integer, whose negation does not fit in 64 bits. It must show as 0 and
    // leave the balance at 200.
    sql("UPDATE stati SET prezzo = -9223372036854775808 WHERE id = 3");
    openState(kBrasile);
    EXPECT_THAT(look(), AllOf(ShowsText("0 x"), ShowsText("200 x")));
    pressText("Unblock");
    EXPECT_THAT(look(), ShowsText(HasSubstr(" 0 ")));
    pressText("Confirm");
    EXPECT_TRUE(game().db.get_stato_percorso(kBrasile)->sbloccato);
    EXPECT_EQ(game().db.balance(), 200);
}

TEST_F(MapEconomy, AnUnlockThatCannotBeStoredChangesNothing) {
    refuse("UPDATE ON stati");
    buyHome();
    dismissAlert();
    EXPECT_THAT(look(), AllOf(ShowsText("200 x"), ShowsText("Unblock"), AtLayer(Layer::Screen)));
    // Home's price of 100 must not be taken when the unlock failed.
    EXPECT_EQ(game().db.balance(), 200);
}

TEST_F(MapEconomy, AchievementsAreSentOnlyWhenTheServiceLacksThem) {
    buyHome();
    EXPECT_THAT(achievementsSent(), ElementsAre(achievement("training")));
    back();
    openState(kBrasile);
    EXPECT_THAT(achievementsSent(), IsEmpty());
}

TEST_F(MapEconomy, OnAndroidEveryAchievementIsSentAgainUnderItsConfiguredId) {
    options.device = "Android";
    buyHome();
    const Call home = achievement(game().settings.achievements.front());
    EXPECT_THAT(achievementsSent(), ElementsAre(home));
    back();
    openState(kBrasile);
    EXPECT_THAT(achievementsSent(), ElementsAre(home));
}

TEST_F(MapEconomy, AFreeRewardIsPaidAndShownOnceHoweverOftenThePlayerReturns) {
    openHomeUnlocked();
    press("tasto_plus.png");
    press("tasto_stelle.png");
    // Two returns 100 ms apart bring one reward: 100 + 300 = 400, where a second payment would
    // make 700.
    comeBack();
    session().wait(100ms);
    comeBack();
    session().wait(1s);
    EXPECT_THAT(look(), AllOf(ShowsText("Congratulation"), ShowsText("400 x")));

    pressText("Ok");
    press("tasto_stelle.png");
    comeBack();
    session().wait(1s);
    EXPECT_THAT(look(), AllOf(Not(ShowsText("Congratulation")), ShowsText("Cancel")));
    EXPECT_EQ(game().db.balance(), 400);
}

TEST_F(MapEconomy, OnlyAndroidWantsTheRatePopupToHaveBeenShown) {
    // 100 is what Home leaves of the first 200, with no reward; 400 includes the 300.
    for (const auto& [device, balance] : {std::pair{"Android", 100}, {"iPhone", 400}}) {
        quit();
        options.device = device;
        options.storesOpen = false;
        openHomeUnlocked();
        press("tasto_plus.png");
        press("tasto_stelle.png");
        comeBack();
        session().wait(1s);
        EXPECT_EQ(game().db.balance(), balance) << device;
        EXPECT_THAT(look(), AtLayer(Layer::Popup));
    }
}

TEST_F(MapEconomy, ARewardThatCannotBeStoredIsNotAnnounced) {
    openHomeUnlocked();
    refuse("INSERT ON soldi");
    press("tasto_plus.png");
    press("tasto_facebook.png");
    comeBack();
    dismissAlert();
    EXPECT_THAT(look(), AllOf(Not(ShowsText("Congratulation")), ShowsText("100 x")));
    // The refused reward stays on offer at its full 300.
    EXPECT_EQ(game().db.freeRewardAmount(data::FreeReward::Facebook), 300);
}

}  // namespace
}  // namespace scenes
