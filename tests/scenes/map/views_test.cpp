/*
 * Follows the map's panels as the player opens, uses and closes them, up to the way out to
 * level_select or into a match. Rows are set up through SQL or the database first, then the map is
 * entered and driven by taps and the Back key. What a panel hands on travels in game().loading, so
 * several tests check that a field there is empty again once its use is over.
 */
#include <tuple>

#include "tests/scenes/map/map_test.hpp"

namespace scenes {
namespace {

using MapViews = MapTest;

TEST_F(MapViews, TheBackKeyClosesOneThingAtATime) {
    session().enter("mappa");
    session().wait(1s);
    // enter() alone leaves the tutorial undone, and Back must not dismiss its card.
    back();
    EXPECT_THAT(look(), AllOf(InScene("mappa"), AtLayer(Layer::Tutorial)));

    openHomeUnlocked();
    openLevel(data::kTrainingLevel);
    press("lock.png");
    ASSERT_THAT(look(), ShowsText("Blocked"));
    back();
    EXPECT_THAT(look(), AllOf(Not(ShowsText("Blocked")), ShowsText("Training")));
    // Two presses with no wait between: the first closes Training, the second falls into its
    // motion and must not close Home as well.
    session().key(Key::Back);
    back();
    EXPECT_THAT(look(), AllOf(Not(ShowsText("Training")), ShowsText("Home")))
        << "a key pressed while the panel moves does nothing";
    back();
    EXPECT_THAT(look(), AllOf(Not(ShowsText("Home")), ShowsImage("russia_mappa.png")));
    EXPECT_FALSE(game().loading.t);
    back();
    EXPECT_TRUE(soon(InScene("level_select")));
}

TEST_F(MapViews, LeavingDrawsTheCurtainOverTheWholeScreen) {
    inBothLayouts([this] {
        openMap();
        back();
        // back() has waited 700 ms and the scene has not changed yet, so this look catches the
        // curtain drawn over the map.
        const playtest::Look leaving = look();
        ASSERT_THAT(leaving, InScene("mappa"));
        const engine::Box curtain = leaving.image("Loading.png").value().visible;
        EXPECT_EQ(std::tuple(curtain.left, curtain.top, curtain.right, curtain.bottom),
                  std::tuple(0.0F, 0.0F, leaving.screen.width, leaving.screen.height));
        EXPECT_TRUE(soon(InScene("level_select")));
    });
}

TEST_F(MapViews, AHelpIsArmedForOnePanelAndSpentOnlyByPlaying) {
    openHomeUnlocked();
    openLevel(2);
    press("icon_aiuto_err.png");
    EXPECT_THAT(look(), AllOf(ShowsText(HasSubstr("make 6 errors")), ShowsImage("not_active.png")));
    // Closing the panel drops the help, so the limit is 5 errors again. Arming costs nothing: 5
    // helps are left until Play, and 4 after it.
    back();
    openLevel(2);
    EXPECT_THAT(look(), ShowsText(HasSubstr("make 5 errors")));
    EXPECT_FALSE(game().loading.aiuto);

    press("icon_aiuto_err.png");
    EXPECT_EQ(game().db.helpsLeft(data::LimitType::Errors), 5);
    pressText("Play");
    ASSERT_TRUE(soon(InScene("brasilia")));
    EXPECT_EQ(game().db.helpsLeft(data::LimitType::Errors), 4);
}

TEST_F(MapViews, TrainingIsPlayedInTheChosenTheme) {
    sql("UPDATE temi SET sbloccato = 1 WHERE num = 5");
    openHomeUnlocked();
    openLevel(data::kTrainingLevel);
    press("background_5_min.png");
    pressText("Play");
    EXPECT_TRUE(soon(AllOf(InScene("brasilia"), ShowsImage("campo_5.png"))));
}

TEST_F(MapViews, TheLevelWithoutALimitTypeShowsItsBareLimit) {
    const int state = game().db.get_livello(48).value().stato;
    sql("UPDATE stati SET sbloccato = 1");
    openMap();
    openState(state);
    openLevel(48);
    EXPECT_THAT(look(), AllOf(ShowsText("Murcia"), ShowsText("20")));
    press("icon_aiuto_err.png");
    EXPECT_FALSE(game().loading.aiuto);
}

TEST_F(MapViews, ALevelsRewardsAndTargetsPastThirtyTwoBitsShowWholeAndNoneBelowZero) {
    // The -5 must show as 0, while the third reward keeps its own 150.
    sql("UPDATE livelli SET soldi1 = 3000000000, soldi2 = -5, ob_target = 3000000001 WHERE id = 2");
    openHomeUnlocked();
    openLevel(2);
    EXPECT_THAT(look(), AllOf(ShowsText("3000000000"), ShowsText("0"), ShowsText("150"),
                              ShowsText(HasSubstr("3000000001")), Not(ShowsText("-5"))));
}

TEST_F(MapViews, OnlyTheStarsOfThisVisitAreRevealed) {
    static_cast<void>(game().db.unlockState(kHome));
    ASSERT_TRUE(game().db.storeLevelResult(2, {.points = 500}));
    // The result earns three stars and last_stars marks one as already held, so the star sound is
    // expected 3 - 1 = 2 times.
    openMap({.id = 2, .last_stars = {true, false, false}, .t = kHome});
    session().wait(2s);
    const playtest::Look seen = look();
    EXPECT_THAT(seen, ShowsText("3/12"));
    EXPECT_EQ(std::ranges::count(seen.sounds, "stella.mp3"), 2);
    EXPECT_FALSE(game().loading.id);
}

TEST_F(MapViews, EveryLevelOpensFromItsOwnBall) {
    sql("UPDATE stati SET sbloccato = 1");
    openMap();
    for (const data::StatoPercorso& state : game().db.get_percorso()) {
        openState(state.id);
        for (const data::Livello& level : game().db.get_livelli(state.id)) {
            SCOPED_TRACE(level.nome);
            openLevel(level.id);
            ASSERT_THAT(look(), AllOf(ShowsText(level.nome), ShowsText("Play")));
            back();
        }
        back();
    }
}

TEST_F(MapViews, EveryLanguageFitsEveryScreen) {
    // State 18 stays locked, so that the panel of a locked state is checked too.
    sql("UPDATE stati SET sbloccato = 1 WHERE id != 18");
    inEveryLayoutAndLanguage([this] {
        openMap();
        openState(18);
        expectLegible();
        back();
        // Between them these levels have every kind of objective and of limit.
        std::set<int> kinds;
        for (const data::Livello& level : game().db.get_livelli_all()) {
            const std::size_t known = kinds.size();
            if (level.stato == 18) continue;
            // Limits go in as negative numbers and objectives as positive ones, so that a limit 2
            // and an objective 2 stay two kinds.
            kinds.insert(-static_cast<int>(level.type));
            for (const auto& goal : level.objectives()) kinds.insert(static_cast<int>(goal.type));
            // An unchanged size means that the level brings no new kind and needs no visit.
            if (kinds.size() == known) continue;
            SCOPED_TRACE(level.nome);
            openMap({.t = level.stato});
            session().wait(600ms);
            openLevel(level.id);
            expectLegible();
        }
        // The last openMap() named a state in loading.t; it is emptied so that the next layout or
        // language starts from the plain map.
        game().loading.t.reset();
    });
}

}  // namespace
}  // namespace scenes
