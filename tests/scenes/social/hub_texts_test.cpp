/*
 * Checks that the hub's texts stay legible in all layouts and languages, on its tabs as well as in
 * its popups. The setup fills the database directly, and enterHub holds back the server's answers
 * so that nothing replaces those rows. For a popup, expectLegibleOnTop compares the screen before
 * and after opening it and judges just what was added. Each popup has to be closed, or the hub
 * entered again, before the next comparison.
 */
#include "tests/support/screen_test.hpp"

namespace scenes {
namespace {

/// A hub with every kind of row, shown from the database alone.
class HubTexts : public ScreenTest {
protected:
    void SetUp() override {
        data::Database& db = game().db;
        const data::FriendReport players[] = {{"1", "Ann"},
                                              {"2", "Maximiliane Oberhuber-Wolkenstein", 60, 50, 5},
                                              {"3", "Bob", 12, 9, 1},
                                              {"4", "Cleo", 7, 4, 3}};
        // Three states in one list: a request from the player with the very long name, an accepted
        // match that nobody has played, and one with a five-digit result that takes up the most
        // room.
        const data::Partita matches[] = {
            {1, "2", "1"}, {2, "1", "3", 0, 0, true}, {3, "4", "1", 0, 12345, true}};
        ASSERT_TRUE(db.storeLogin("1", "Ann") && db.mergeMatches(matches));
        ASSERT_TRUE(db.storeFriends(players, data::LastWin{"1", "Ann", 3, 5}));
    }

    void enterHub() {
        session().holdAnswers(true);
        session().enter("prova_facebook3");
        session().wait(1500ms);
    }

    /// Checks the texts that `open` puts over those on the screen.
    void expectLegibleOnTop(const std::function<void()>& open) {
        const auto below = look().texts;
        open();
        session().wait(1s);
        auto texts = look().texts;
        // Texts beneath a popup are still part of the new look. Those with the same centre as an
        // earlier text are dropped, so an added text at exactly such a centre would be skipped as
        // well.
        std::erase_if(texts, [&](const playtest::Seen& text) {
            return std::ranges::any_of(below, [&](const playtest::Seen& old) {
                return old.box.centre() == text.box.centre();
            });
        });
        expectLegible(texts);
    }

    void closePopup() {
        session().key(Key::Back);
        session().wait(600ms);
    }
};

TEST_F(HubTexts, FitInEveryLayoutAndLanguage) {
    inEveryLayoutAndLanguage([&] {
        // Marks the explanation cards as seen, so none of them covers the hub during the first
        // checks.
        sql("UPDATE spiegazioni SET fatto = 1");
        enterHub();
        expectLegible();
        expectLegibleOnTop([&] { pressText("#1"); });
        closePopup();
        expectLegibleOnTop([&] { press("tasto_regalo.png"); });
        closePopup();
        sql("UPDATE last_win SET prize = 0");

        pressText("Friends");
        expectLegible();
        expectLegibleOnTop([&] { press("tasto_resume.png"); });

        // The hub is entered twice. This first time gives the plain screen to compare with, and
        // after the reset the second entry brings up the card whose texts are judged.
        enterHub();
        sql("UPDATE spiegazioni SET fatto = 0");
        expectLegibleOnTop([&] { enterHub(); });
    });
}

TEST_F(HubTexts, TheSpinnerTurnsClearOfTheEmptyListsWords) {
    // Without matches and without a prize the list has no rows, so its message for the empty case
    // appears.
    sql("DELETE FROM partite; DELETE FROM last_win");
    inEveryLayoutAndLanguage([&] {
        enterHub();
        const playtest::Look seen = look();
        const std::string empty = game().db.get_testi_vari(game().db.language()).no_partite;
        const playtest::Seen words = seen.text(empty).value();
        const playtest::Seen spinner = seen.image("caricamento.png").value();
        // It turns, so what it may cover is the disc within its square.
        const Vec2 centre = spinner.box.centre();
        // Clamping gives the point of the words' box that is closest to the centre. If the box
        // spans 100 to 200 and the centre is at x 230, the result is x 200. When the centre lies
        // inside the box the distance is 0 and the check fails.
        const Vec2 nearest{std::clamp(centre.x, words.box.left, words.box.right),
                           std::clamp(centre.y, words.box.top, words.box.bottom)};
        EXPECT_GE((nearest - centre).length(), spinner.box.width() / 2);
        EXPECT_EQ(words.visible, words.box) << "within its panel";
    });
}

}  // namespace
}  // namespace scenes
