/*
 * Each case spoils one row of the saved game through SQL, then tries to play a level and expects
 * an error dialog. Afterwards the player must still be on the map with the level's panel open and
 * the stored level unchanged. The damage goes in after a result has been stored and before the map
 * opens.
 */
#include "tests/scenes/map/map_test.hpp"

namespace scenes {
namespace {

struct Damage {
    const char* change;
    /// The theme whose pictures the map then asks for in vain.
    const char* missingTheme = nullptr;
};

// GoogleTest calls this to print the parameter, so a failure shows the SQL of its case.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.change;
}

class DamagedLevel : public MapTest, public WithParamInterface<Damage> {
protected:
    static constexpr int kManaus = 8;
};

TEST_P(DamagedLevel, IsNotEnteredAndThePlayerStaysOnTheMapWithHisProgress) {
    if (GetParam().missingTheme) {
        // The number is matched with its separators: for theme 25 a name holding _25_ or _25. may
        // be missing, but not one with _2.
        const std::string number = std::string("_") + GetParam().missingTheme;
        mayBeMissing = [number](const std::string& name) {
            return name.find(number + "_") != std::string::npos ||
                   name.find(number + ".") != std::string::npos;
        };
    }
    sql("UPDATE stati SET sbloccato = 1 WHERE id = 3");
    ASSERT_TRUE(game().db.storeLevelResult(kManaus, {.goals = 2, .points = 150}));
    sql(GetParam().change);
    // Read after the damage, so the later comparison shows that the refused entry wrote nothing to
    // the level.
    const data::Livello stored = game().db.get_livello(kManaus).value();
    openMap();
    openState(kBrasile);
    openLevel(kManaus);
    pressText("Play");

    ASSERT_THAT(look(), ShowsDialog("Error"));
    EXPECT_EQ(look().dialog->message, "This can't be opened: part of the saved game is damaged.");
    session().answer("OK");
    session().wait(1s);
    EXPECT_THAT(look(), AllOf(InScene("mappa"), AtLayer(Layer::Screen), ShowsText("Manaus"),
                              ShowsText("Play")));
    EXPECT_EQ(game().db.get_livello(kManaus), stored);
    back();
    EXPECT_THAT(look(), AllOf(Not(ShowsText("Play")), ShowsText("Brasile")));
}

// SQLite reads NULL and 'abc' as the integer 0, hence the missing theme 0 in those rows.
INSTANTIATE_TEST_SUITE_P(Map, DamagedLevel,
                         Values(Damage{"UPDATE stati SET tema = 0 WHERE id = 3", "0"},
                                Damage{"UPDATE stati SET tema = -1 WHERE id = 3", "-1"},
                                Damage{"UPDATE stati SET tema = NULL WHERE id = 3", "0"},
                                Damage{"UPDATE stati SET tema = 'abc' WHERE id = 3", "0"},
                                Damage{"UPDATE stati SET tema = 25 WHERE id = 3", "25"},
                                Damage{"UPDATE livelli SET lim = 1000000 WHERE id = 8"},
                                Damage{"UPDATE livelli SET muro = 1, muro_h = 0 WHERE id = 8"}));

}  // namespace
}  // namespace scenes
