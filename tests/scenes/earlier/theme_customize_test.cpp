/*
 * Plays the scene "theme_customize" by touch and checks what its tick and its back button leave in
 * the database. SetUp() writes known rows before entering; a test then opens a layer from the top
 * bar, moves the carousel with turn(), confirms with kChoose and leaves through kStore or kBack.
 * Both ways out lead to settings, so reaching that scene does not prove a store, and
 * expectStored() has to read the row. Choosing a tile and storing are separate steps: until kStore
 * is tapped, the row keeps its old values.
 */
#include <cmath>

#include "tests/support/scene_test.hpp"

namespace scenes {
namespace {

using namespace support;
using namespace testing;
using namespace std::chrono_literals;

constexpr float kW = 568;
constexpr float kH = 320;
constexpr engine::Vec2 kBack{30, 30};
constexpr engine::Vec2 kSfondo{kW / 2 - 110, 30};
constexpr engine::Vec2 kCampo{kW / 2 - 55, 30};
constexpr engine::Vec2 kLinee{kW / 2, 30};
constexpr engine::Vec2 kPorta{kW / 2 + 55, 30};
constexpr engine::Vec2 kBall{kW / 2 + 110, 30};
constexpr engine::Vec2 kStore{kW - 30, 30};
/// The carousel bar's tick, once the bar has risen.
constexpr engine::Vec2 kChoose{kW - 30, kH - 32};

class ThemeCustomize : public SceneTest {
protected:
    // anim = 0 and ball = 7 mark an untouched row. The stores in these tests leave anim true and
    // ball 104 instead, so the two fields show whether a store took place.
    void SetUp() override {
        // Park, Beach and Desert are unlocked; the tiles stand 120 steps apart.
        sql("UPDATE ambientation_in_use_000 SET background = 4, campo = 1, porta = 2, anim = 0, "
            "ball = 7");
        sql("UPDATE linee_color_000 SET red = 200, green = 100, blue = 50, alpha = 150");
        session().enter("theme_customize");
        session().wait(300ms);
    }

    void tap(engine::Vec2 at) {
        session().tap(at);
        session().wait(400ms);
    }

    /// Turns the carousel by dx in moves of 4 and rests before lifting, so that it snaps at once.
    void turn(float dx) {
        const engine::Vec2 from{dx < 0 ? 450.0F : 120.0F, kH / 2};
        session().down(from);
        // Each move of 4 turns the ring by one step, so 280 makes 70 moves and 70 steps.
        for (float moved = 4; moved <= std::abs(dx); moved += 4) {
            session().move({from.x + std::copysign(moved, dx), from.y});
        }
        session().wait(100ms);
        // Unlike tap(), this returns without waiting after the lift, so a test can act while the
        // ring is still snapping. Callers that need it at rest must wait themselves.
        session().up({from.x + dx, from.y});
    }

    void expectStored(const data::Ambience& ambience) {
        // FieldsAre matches by position, so the arguments must keep the order of the struct's
        // fields.
        EXPECT_THAT(game().db.ambienceInUse(),
                    FieldsAre(ambience.background, ambience.campo, ambience.porta, ambience.anim,
                              ambience.ball));
    }
};

TEST_F(ThemeCustomize, StoringUnchangedWritesWhatItReadTheFixedBallAndColoursThenSettings) {
    tap(kPorta);
    tap(kBall);
    tap(kStore);
    ASSERT_TRUE(soon(InScene("settings")));
    // The three layers come back as read, while anim turns from 0 to true and the ball from 7 to
    // 104.
    expectStored({.background = 4, .campo = 1, .porta = 2, .anim = true, .ball = 104});
    const auto masks = game().db.maskColors();
    ASSERT_TRUE(masks);
    EXPECT_THAT(*masks, ElementsAre(FieldsAre(235, 205, 25), FieldsAre(25, 25, 255),
                                    FieldsAre(25, 25, 255)));
    EXPECT_THAT(game().db.lineColor(), FieldsAre(200, 100, 50, 150));
}

TEST_F(ThemeCustomize, AnOlderSaveOpensWithWhatItHeldAndStores) {
    // The rebuilt tables lack anim and ball here, blue in the masks and alpha in the line colour.
    // The scene must open without them and still be able to store.
    sql("DROP TABLE ambientation_in_use_000; CREATE TABLE ambientation_in_use_000 (id INTEGER "
        "PRIMARY KEY, background INTEGER, campo INTEGER, porta INTEGER); INSERT INTO "
        "ambientation_in_use_000 VALUES (1, 4, 1, 2)");
    sql("DROP TABLE mask_000; CREATE TABLE mask_000 (id INTEGER PRIMARY KEY, red FLOAT, green "
        "FLOAT); INSERT INTO mask_000 VALUES (1, 10, 20), (2, 30, 40), (3, 50, 60)");
    sql("DROP TABLE linee_color_000; CREATE TABLE linee_color_000 (id INTEGER PRIMARY KEY, red "
        "FLOAT, green FLOAT, blue FLOAT); INSERT INTO linee_color_000 VALUES (1, 200, 100, 50)");
    quit();
    session().enter("theme_customize");
    session().wait(300ms);
    EXPECT_THAT(look(), AllOf(InScene("theme_customize"), ShowsImage("ambience/background_4.png")));
    tap(kStore);
    ASSERT_TRUE(soon(InScene("settings")));
    // 180 stands in for the absent alpha; the 150 written by SetUp() went with the dropped table.
    EXPECT_THAT(game().db.lineColor(), FieldsAre(200, 100, 50, 180));
    expectStored({.background = 4, .campo = 1, .porta = 2, .anim = true, .ball = 104});
}

TEST_F(ThemeCustomize, AFieldTileChangesTheFieldAloneAndBackStoresNothing) {
    tap(kCampo);
    // Left by 280 is 70 steps: Beach, 50 from the front, is nearer than Park.
    turn(-280);
    session().wait(600ms);
    tap(kChoose);
    session().wait(600ms);
    EXPECT_THAT(look(), ShowsImage("ambience/background_2.png"));
    tap(kBack);
    ASSERT_TRUE(soon(InScene("settings")));
    // The chosen field would have been stored as 2. campo = 1 together with the untouched anim and
    // ball shows that kBack dropped the choice.
    expectStored({.background = 4, .campo = 1, .porta = 2, .anim = false, .ball = 7});
}

TEST_F(ThemeCustomize, ATickWhileTheRingTurnsIsIgnoredAndTheNextChoosesTheFront) {
    tap(kSfondo);
    turn(-280);
    // The session's own tap is used because the fixture's tap() would wait 400 ms, longer than the
    // 330 ms snap, and the ring would be at rest before the check.
    session().tap(kChoose);
    EXPECT_THAT(look(), ShowsImage("ambience/tasto_back.png")) << "the carousel went down";
    // The snap takes 11 ticks of 30 ms.
    session().wait(400ms);
    tap(kChoose);
    session().wait(600ms);
    tap(kStore);
    ASSERT_TRUE(soon(InScene("settings")));
    expectStored({.background = 2, .campo = 1, .porta = 2, .anim = true, .ball = 104});
}

TEST_F(ThemeCustomize, TheLinePanelsColourIsStoredAndClosingBringsTheTopBarBack) {
    tap(kLinee);
    const auto close = look().image("ambience/tasto_select.png");
    ASSERT_TRUE(close);
    // The red slider runs along the panel's top row, left of the closing tick.
    const engine::Vec2 tick = close->box.centre();
    // The slider is found by its offset from the closing tick, so moving either within the panel
    // breaks this point. Dragging to x = 0 takes red from 200 to its lowest value, 25, while
    // green, blue and alpha stay as SetUp() wrote them.
    const engine::Vec2 red{tick.x - 125, tick.y - 46};
    session().down(red);
    session().move({0, red.y});
    session().up({0, red.y});
    tap(tick);
    EXPECT_THAT(look(), ShowsImage("ambience/tasto_sfondo.png")) << "the top bar is back";
    tap(kStore);
    ASSERT_TRUE(soon(InScene("settings")));
    EXPECT_THAT(game().db.lineColor(), FieldsAre(25, 100, 50, 150));
}

TEST_F(ThemeCustomize, WithNothingUnlockedTheLayerButtonsDoNothingAndTheTickStillStores) {
    sql("UPDATE ambientation_of_game_000 SET sbloccato = 0");
    session().enter("theme_customize");
    session().wait(300ms);
    tap(kSfondo);
    // No carousel has risen, so this tap has no tile to choose, and the top bar's tick is still
    // within reach for the next one. The layers are stored as 4, 1 and 2 although none of them is
    // unlocked.
    tap(kChoose);
    tap(kStore);
    ASSERT_TRUE(soon(InScene("settings")));
    expectStored({.background = 4, .campo = 1, .porta = 2, .anim = true, .ball = 104});
}

}  // namespace
}  // namespace scenes
