/*
 * Plays through the game as a whole, from the splash to stars that survive a restart, and follows
 * a change of language across the screens. The helpers drive the session by taps, flicks and
 * waits, and each leaves the game at a known point for the next one. The order of steps therefore
 * matters: tutorial cards have to be tapped away before the screen beneath them can be used.
 */
#include "tests/support/screen_test.hpp"

namespace scenes {
namespace {

/// Nothing here but touches and what a player can see.
class Journey : public ScreenTest {
protected:
    void arriveIn(const std::string& scene) {
        ASSERT_TRUE(soon(InScene(scene)));
        // The scene may be current before it is ready for taps, so the journey waits on after it
        // is reached.
        session().wait(1200ms);
    }

    // Returns how many cards there were, so a test can also pin the number a screen shows. None up
    // means no wait and 0.
    int tapCardsAway() {
        int cards = 0;
        for (; session().glance().levelT == static_cast<int>(Layer::Tutorial); ++cards) {
            session().wait(1100ms);
            session().tap({300, 100});
            session().wait(500ms);
        }
        return cards;
    }

    void fromTheSplashToTheMap() {
        arriveIn("menu");
        session().tapText("PLAY");
        arriveIn("level_select");
        tapCardsAway();
        session().tapText("ARCADE");
        arriveIn("mappa");
    }

    /// Shoots at the goal, and once that has paid, away from it.
    void playUntilTheEndPanel() {
        session().tap({100, 100});
        session().wait(4s);
        for (int ball = 0; !session().glance().image("tasto_retry.png"); ++ball) {
            // Ends a game that never finishes. It returns from this helper alone, so the caller
            // has to check for fatal failures itself.
            ASSERT_LT(ball, 100);
            tapCardsAway();
            session().wait(500ms);
            const Vec2 place = session().glance().body("ball").value().position;
            const Vec2 stride = ball < 10 ? Vec2{75, -20} : Vec2{-75, -20};
            // The finger travels exactly one stride and stops short of the ball: for {75, -20} it
            // goes from 90 units left of it to 15 units left.
            session().flick(place - stride * 1.2F, place - stride * 0.2F, 50ms);
            session().wait(2s);
        }
        session().wait(5s);
    }
};

TEST_F(Journey, FromTheFirstStartToStarsThatAreKept) {
    fromTheSplashToTheMap();
    EXPECT_EQ(tapCardsAway(), 1);
    press("home_mappa.png");
    EXPECT_EQ(tapCardsAway(), 2);
    EXPECT_THAT(look(), ShowsText("200 x"));
    pressText("Unblock");
    pressText("Confirm");
    // Read while a card is still up and tapped once the cards are gone, so the map must not move
    // in between.
    const Vec2 firstLevel = placeOf("ball_15_mappa.png");
    EXPECT_EQ(tapCardsAway(), 1);
    EXPECT_THAT(look(), AllOf(ShowsText("100 x"), ShowsText("0/12")));

    session().tap(firstLevel);
    session().wait(600ms);
    EXPECT_EQ(tapCardsAway(), 2);
    pressText("Play");
    arriveIn("brasilia");
    ASSERT_NO_FATAL_FAILURE(playUntilTheEndPanel());
    press("tasto_menu.png");
    look();
    arriveIn("mappa");
    session().wait(1s);
    // Unblocking took 100 of the 200, and the game then earned 300 and three stars. The same
    // matcher is used after the restart, so both looks have to agree.
    const auto earned = AllOf(ShowsText("3/12"), ShowsText("400 x"));
    EXPECT_THAT(look(), AllOf(earned, Played("stella.mp3")));

    quit();
    fromTheSplashToTheMap();
    press("home_mappa.png");
    EXPECT_THAT(look(), AllOf(earned, ShowsImage("stella_piena.png"), AtLayer(Layer::Screen)));
}

TEST_F(Journey, AChangeOfLanguageReachesEveryScreen) {
    const data::Language german = data::Language::German;
    const data::Database& db = game().db;
    session().enter("settings");
    session().wait(600ms);
    press("freccia.png");
    session().flick({200, 280}, {200, 100}, 300ms);
    session().wait(1s);
    press("bandiera5.png");
    EXPECT_THAT(look(), ShowsText(db.settingsTexts(german).lingua));
    session().key(Key::Back);
    arriveIn("menu");
    EXPECT_THAT(look(), ShowsText("SPIELEN"));

    const data::TestiVari texts = db.get_testi_vari(german);
    const data::TestiSpiegazioni cards = db.get_testi_spiegazioni(german);
    // The expected texts come from the database, so a reworded translation does not break the
    // journey. These scenes are entered directly, without the taps that lead to them.
    for (const auto& [scene, text] : {std::pair{"info", texts.created_by},
                                      {"level_select", cards.arcade_button},
                                      {"mappa", cards.home_map},
                                      {"brasilia", texts.initial_comunication}}) {
        session().enter(scene);
        EXPECT_TRUE(soon(ShowsText(text))) << scene;
    }
}

}  // namespace
}  // namespace scenes
