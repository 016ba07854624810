#include <cmath>

#include "tests/support/scene_test.hpp"

namespace scenes {
namespace {

using namespace support;
using namespace testing;
using namespace std::chrono_literals;

constexpr float kW = 568;
constexpr engine::Vec2 kSelect{kW - 25, 25};

class ThemeSelect : public SceneTest {
protected:
    void SetUp() override {
        sql("UPDATE ambientation_in_use_000 SET background = 1, campo = 1, porta = 1, anim = 1, "
            "ball = 1");
        session().enter("theme_select");
        session().wait(300ms);
    }

    /// Drags the strip by dx in small steps and lets go.
    void drag(float dx, engine::Vec2 from = {300, 200}) {
        session().down(from);
        constexpr int kSteps = 10;
        for (int step = 1; step <= kSteps; ++step) {
            session().move({from.x + dx * step / kSteps, from.y});
            session().wait(16ms);
        }
        session().up({from.x + dx, from.y});
        session().wait(400ms);
    }

    /// The page whose background fills the screen, counted from 1; 0 while the strip is between.
    int pageShown() {
        for (const auto& image : look().images) {
            if (image.name.starts_with("ambience/background_") && std::abs(image.box.left) < 1) {
                return std::stoi(image.name.substr(20));
            }
        }
        return 0;
    }
};

TEST_F(ThemeSelect, ADragOfThreeHundredPagesOnAndTheChoiceStoresThatAmbience) {
    EXPECT_EQ(pageShown(), 1);
    drag(-300);
    ASSERT_EQ(pageShown(), 2);
    session().tap(kSelect);
    ASSERT_TRUE(soon(InScene("menu")));
    const data::Ambience stored = game().db.ambienceInUse();
    EXPECT_THAT(stored, FieldsAre(2, 2, 2, true, 2));
}

TEST_F(ThemeSelect, ALockedPageIsDimmedUnderItsLockAndCannotBeChosen) {
    drag(-300);
    drag(-300);
    ASSERT_EQ(pageShown(), 3);
    EXPECT_THAT(look(), AllOf(ShowsImage("lock.png"), ShowsImage("black2.png")));
    session().tap(kSelect);
    session().wait(1500ms);
    EXPECT_THAT(look(), InScene("theme_select"));
    EXPECT_EQ(game().db.ambienceInUse().background, 1);
}

TEST_F(ThemeSelect, APageWhoseFlagHoldsNoOneIsLocked) {
    sql("UPDATE ambientation_of_game_000 SET sbloccato = 2 WHERE id = 2");
    session().enter("theme_select");
    session().wait(300ms);
    drag(-300);
    ASSERT_EQ(pageShown(), 2);
    EXPECT_THAT(look(), AllOf(ShowsImage("lock.png"), ShowsImage("black2.png")));
    session().tap(kSelect);
    session().wait(1500ms);
    EXPECT_THAT(look(), InScene("theme_select"));
    EXPECT_EQ(game().db.ambienceInUse().background, 1);
}

TEST_F(ThemeSelect, ADamagedIdLeavesNoPageBlankAndTheLastStillEndsTheStrip) {
    sql("UPDATE ambientation_of_game_000 SET id = 40 WHERE id = 2");
    sql("UPDATE ambientation_of_game_000 SET id = -9223372036854775808 WHERE id = 3");
    // Ids that no pictures are named for.
    mayBeMissing = [](const std::string& name) {
        return name.ends_with("_40.png") || name.ends_with("_-2147483648.png");
    };
    session().enter("theme_select");
    session().wait(300ms);
    std::vector<int> pages{pageShown()};
    for (int page = 1; page < 6; ++page) {
        drag(-300);
        pages.push_back(pageShown());
    }
    // In table order: the damaged ids, whose pictures are missing, show as 0.
    EXPECT_THAT(pages, ElementsAre(0, 1, 4, 5, 0, 0));
    EXPECT_THAT(look(), ShowsImage("tasto_select.png")) << "the last page, whose row is unlocked";
}

TEST_F(ThemeSelect, ShortDragsReturnAndTheEndsResist) {
    drag(-200);
    EXPECT_EQ(pageShown(), 1);
    // Past the first page the strip follows 80/568 of the finger only, and comes back.
    drag(300);
    EXPECT_EQ(pageShown(), 1);
    for (int page = 0; page < 6; ++page) drag(-300);
    EXPECT_EQ(pageShown(), 5);
}

TEST_F(ThemeSelect, SlidingOffTheSelectButtonStoresNothing) {
    session().down(kSelect);
    session().move({kSelect.x, 200});
    session().up({kSelect.x, 200});
    session().wait(1500ms);
    EXPECT_THAT(look(), InScene("theme_select"));
    EXPECT_EQ(pageShown(), 1);
    session().tap(kSelect);
    ASSERT_TRUE(soon(InScene("menu")));
    EXPECT_THAT(game().db.ambienceInUse(), FieldsAre(1, 1, 1, true, 1));
}

TEST_F(ThemeSelect, ASecondFingerOnTheButtonTakesTheStripAndChooses) {
    session().down({300, 200});
    session().move({280, 200});
    session().down(kSelect, 2);
    session().wait(150ms);
    session().up(kSelect, 2);
    ASSERT_TRUE(soon(InScene("menu")));
    EXPECT_THAT(game().db.ambienceInUse(), FieldsAre(1, 1, 1, true, 1));
}

TEST_F(ThemeSelect, WithNothingUnlockedTheBackKeyOrButtonLeadsToTheMenu) {
    sql("UPDATE ambientation_of_game_000 SET sbloccato = 0");
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "key" : "button");
        session().enter("theme_select");
        session().wait(300ms);
        EXPECT_FALSE(look().image("tasto_select.png"));
        byKey ? session().key(engine::Key::Back) : session().tapImage("tasto_back.png");
        ASSERT_TRUE(soon(InScene("menu")));
    }
    EXPECT_THAT(game().db.ambienceInUse(), FieldsAre(1, 1, 1, true, 1));
}

TEST_F(ThemeSelect, WithAChoiceTheBackKeyDoesNothing) {
    EXPECT_FALSE(look().image("tasto_back.png"));
    session().key(engine::Key::Back);
    session().wait(1500ms);
    EXPECT_THAT(look(), InScene("theme_select"));
}

}  // namespace
}  // namespace scenes
