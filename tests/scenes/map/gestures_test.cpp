/*
 * Drives the map with raw touches and works out zoom and offset from where Italia's picture is
 * drawn. The fixture opens the map in its constructor, so a test starts at zoom 1 with no offset.
 * Drags, pinches and flings change the view, which is kept on leaving for level_select and
 * restored by the next openMap(). Tests that edit the saved view wait for level_select first, or
 * leaving could overwrite the edit.
 */
#include "tests/scenes/map/map_test.hpp"

namespace scenes {
namespace {

constexpr Vec2 kSea{205, 200};

class MapGesturesTest : public MapTest {
protected:
    MapGesturesTest() { openMap(); }

    // Read off Italia, which stays in sight.
    engine::Box italia() { return session().glance().image("italia_mappa.png").value().box; }
    // Italia is 0.101 * 568 = 57.4 wide at zoom 1, so a width of 114.7 reads as 2.
    float zoom() { return italia().width() / (0.101F * 568); }
    // Takes away the screen's centre and Italia's own distance from it, which grows with the zoom.
    // What is left is the map's shift: 0 when Italia's centre is at (310.128, 176) at zoom 1.
    Vec2 offset() { return italia().centre() - Vec2{284, 160} - Vec2{26.128F, 16} * zoom(); }

    /// Two fingers, 40 apart at first, that stay down.
    void pinchTo(float spread) {
        session().down(kSea - Vec2{0, 20}, 1);
        session().down(kSea + Vec2{0, 20}, 2);
        spreadTo(spread);
    }
    void spreadTo(float spread) {
        session().move(kSea - Vec2{0, spread / 2}, 1);
        session().move(kSea + Vec2{0, spread / 2}, 2);
        session().wait(100ms);
    }
    // One finger lifts and the other is cancelled, so both ways of ending a touch are used.
    void liftBoth() {
        session().up(kSea, 1);
        session().cancel(kSea, 2);
        session().wait(500ms);
    }
};

TEST_F(MapGesturesTest, AMapWithoutRoomResistsAndSpringsBack) {
    session().down(kSea);
    session().move(kSea + Vec2{10, 0});
    session().move(kSea + Vec2{50, 0});
    // The first 10 move the map in full; past its bounds the next 40 move it by a quarter, which
    // makes 20.
    EXPECT_NEAR(offset().x, 10 + 40 / 4.0, 0.1);
    session().up(kSea + Vec2{50, 0});
    session().wait(1s);
    EXPECT_NEAR(offset().length(), 0, 0.1);
}

TEST_F(MapGesturesTest, APinchStaysWithinItsLimitsAndMarkersKeepTheirSize) {
    pinchTo(120);
    EXPECT_NEAR(zoom(), 2, 0.01);
    // The spread of 120 asked for 3 and was cut to 2. The next step goes on from there: 2 * 90 /
    // 120 = 1.5, where 90 / 40 would still be above the limit.
    spreadTo(90);
    EXPECT_NEAR(zoom(), 1.5, 0.01) << "turning back answers at once";
    EXPECT_NEAR(look().image("lock.png")->box.width(), 40, 0.1);
    spreadTo(10);
    EXPECT_NEAR(zoom(), 0.7, 0.01);

    liftBoth();
    EXPECT_NEAR(zoom(), 1, 0.01);
    EXPECT_NEAR(offset().length(), 0, 0.1);
    EXPECT_NEAR(look().image("lock.png")->box.width(), 40, 0.1);
}

TEST_F(MapGesturesTest, AFlingGlidesInAnyDirectionUpToTheBoundsAndTheViewIsKept) {
    pinchTo(80);
    liftBoth();
    session().flick(kSea, kSea - Vec2{0, 50}, 50ms);
    session().wait(3s);
    // At zoom 2 the map is 640 high on a screen of 320, which leaves 160 to move either way.
    const float slack = 320 * (2 - 1) / 2.0F;
    EXPECT_NEAR(offset().y, -slack, 0.1);

    back();
    ASSERT_TRUE(soon(InScene("level_select")));
    openMap();
    EXPECT_NEAR(zoom(), 2, 0.01);
    EXPECT_NEAR(offset().y, -slack, 0.1);
}

TEST_F(MapGesturesTest, ASavedViewThatNamesNoViewOpensAsTheFirstVisitAndIsSavedSo) {
    for (const char* view : {"xsc = 0", "xsc = -1", "xsc = 'near'", "xsc = NULL", "x = 'far'"}) {
        back();
        ASSERT_TRUE(soon(InScene("level_select")));
        // SQLite keeps the rightmost of two assignments to one column, so view overrides the good
        // value before it.
        sql(std::string("UPDATE mappa_pos SET xsc = 2, x = -50, y = 0, ") + view);
        openMap();
        EXPECT_NEAR(zoom(), 1, 0.01) << view;
        EXPECT_NEAR(offset().x, 0, 0.1) << view;

        back();
        ASSERT_TRUE(soon(InScene("level_select")));
        openMap();
        EXPECT_NEAR(zoom(), 1, 0.01) << "left at the first visit's view, " << view;
    }
}

TEST_F(MapGesturesTest, AStoredZoomBeyondAPinchsReachOpensAtTheNearerEndAndIsSavedSo) {
    for (const auto& [stored, nearest] : {std::pair{"3e9", 2.0F}, {"1e-6", 0.7F}}) {
        back();
        ASSERT_TRUE(soon(InScene("level_select")));
        sql(std::string("UPDATE mappa_pos SET x = 0, y = 0, xsc = ") + stored);
        openMap();
        EXPECT_NEAR(zoom(), nearest, 0.01) << stored;

        back();
        ASSERT_TRUE(soon(InScene("level_select")));
        const double saved = SQLite::Database(dataDir.path() / data::kDatabaseFile)
                                 .execAndGet("SELECT xsc FROM mappa_pos")
                                 .getDouble();
        EXPECT_NEAR(saved, nearest, 0.001) << stored;
    }
}

TEST_F(MapGesturesTest, AFingerThatLeavesAMarkerOrIsJoinedByAnotherOpensNothing) {
    const Vec2 marker = italia().centre();
    session().down(marker);
    session().move(marker + Vec2{30, 0});
    session().move(marker + Vec2{38, 0});
    // The first 30 only take the finger off the marker; the 8 after them move the map.
    EXPECT_NEAR(offset().x, 8, 0.1);
    session().move(marker);
    session().up(marker);
    session().wait(1s);
    EXPECT_THAT(look(), Not(ShowsText("Italia")));

    session().down(marker, 1);
    session().down(kSea, 2);
    session().up(marker, 1);
    session().up(kSea, 2);
    session().wait(1s);
    EXPECT_THAT(look(), Not(ShowsText("Italia")));

    session().tap(marker);
    EXPECT_TRUE(soon(ShowsText("Italia")));
}

TEST_F(MapGesturesTest, AFingerLostToASuspendTakesNoPartInTheNextGesture) {
    session().down(kSea + Vec2{0, 40}, 2);
    session().system(SystemEvent::Suspend);
    session().system(SystemEvent::Resume);
    // Were finger 2 still counted, this touch would complete a pinch and the move would change the
    // zoom.
    session().down(kSea);
    session().move(kSea - Vec2{0, 20});
    EXPECT_NEAR(zoom(), 1, 0.01);
    EXPECT_NEAR(offset().y, -20, 0.1);
}

}  // namespace
}  // namespace scenes
