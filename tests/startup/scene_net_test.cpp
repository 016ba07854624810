/*
 * Damages the saved game through SQL, enters a level that can then no longer be opened, and checks
 * that the player gets an alert and lands in a usable scene. expectAlert answers the dialog and
 * gives the game a second to move on, so expectUsable comes after it. With an earlier scene the
 * player returns there; without one, the menu opens.
 */
#include "tests/support/scene_test.hpp"

namespace startup {
namespace {

using namespace std::chrono_literals;
using namespace support;
using namespace testing;

constexpr int kManaus = 8;
constexpr const char* kCannotOpen = "This can't be opened: part of the saved game is damaged.";

class SceneNet : public SceneTest {
protected:
    /// Answers the alert, which must say that the saved game is damaged.
    void expectAlert(const std::string& message = kCannotOpen) {
        const playtest::Look seen = look();
        // A failed ASSERT leaves this helper, not the calling test, but it keeps the next line
        // from reading an absent dialog.
        ASSERT_THAT(seen, ShowsDialog("Error"));
        EXPECT_EQ(seen.dialog->message, message);
        session().answer("OK");
        session().wait(1s);
    }

    /// The scene is there to be seen and to be left.
    void expectUsable(const std::string& scene) {
        EXPECT_THAT(look(), AllOf(InScene(scene), Not(ShowsDialog(_)),
                                  Not(ShowsImage("Loading.png")), ShowsImage("background.png")));
        EXPECT_EQ(game().loading.alpha(), 0);
    }
};

TEST_F(SceneNet, ALevelThatNamesNoStateGoesBackToWhereThePlayerWas) {
    sql("UPDATE spiegazioni SET fatto = 1");
    // The alert's words are the game's own.
    sql("DELETE FROM testi_vari");
    for (const char* stato : {"0", "-1", "NULL", "'abc'", "25"}) {
        SCOPED_TRACE(stato);
        sql(std::string("UPDATE livelli SET stato = ") + stato + " WHERE id = 8");
        // Read after the damage, so the comparison at the end of the pass shows that the refused
        // entry left the row alone.
        const data::Livello stored = game().db.get_livello(kManaus).value();
        session().enter("mappa");
        session().wait(1s);
        session().enter("brasilia", {.id = kManaus});
        expectAlert();
        expectUsable("mappa");
        EXPECT_EQ(game().db.get_livello(kManaus), stored);
    }
    session().key(engine::Key::Back);
    EXPECT_TRUE(soon(InScene("level_select")));
}

TEST_F(SceneNet, FromTheStartOrThroughThePassThroughItGoesToTheMenu) {
    // Set before the first sql call, which launches the game with the options of that moment.
    options.language = "de";
    sql("UPDATE stati SET tema = 0 WHERE id = 3");
    const std::string german =
        "Das lässt sich nicht öffnen: Ein Teil des Spielstands ist beschädigt.";
    session().enter("brasilia", {.id = kManaus});
    expectAlert(german);
    expectUsable("menu");

    // No level at all: an error that no check foresees.
    sql("DELETE FROM livelli");
    session().enter("cambiaScena", {.id = kManaus, .scene = "brasilia"});
    // Put up by hand, so that the check for 0 in expectUsable shows that the way to the menu
    // clears it.
    game().loading.setAlpha(1);
    session().wait(700ms);
    expectAlert(german);
    expectUsable("menu");
    session().tapText("SPIELEN");
    EXPECT_TRUE(soon(InScene("level_select")));
}

}  // namespace
}  // namespace startup
