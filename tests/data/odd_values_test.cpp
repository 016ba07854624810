/*
 * Puts values into the save through a second connection and checks what db makes of them. Flags
 * count as set only when they hold 1, and what is no number reads as 0 in counts and as the first
 * view on the map. Large counts must come back whole, sums stop at a limit and places are held
 * within the screen. Where the game writes next, the tests also check that the odd value does not
 * get in the way of the new one.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include <fmt/core.h>

#include "tests/data/saved_game.hpp"

// Values that an old or hand-edited save can hold where the game keeps flags and counts.
namespace data {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;

/// What a hand edit may leave in place of a number.
constexpr const char* kNoNumbers[] = {"NULL", "'many'", "X'00ff'"};

// More than 2,147,483,647, the most that 32 bits with a sign can hold. It is also 3,000,000,000
// plus the 200 that a new save starts with.
constexpr Count kBeyondInt = 3'000'000'200;

// Where a flag is stored, and how to read it back through the game's own calls.
struct Unlockable {
    const char* what;
    const char* table;
    int id;
    std::function<bool(const Database&)> unlocked;
};

std::vector<Unlockable> unlockables() {
    const auto inCatalogue = [](int id) {
        // The id is captured by value, because the returned function outlives this call.
        return [id](const Database& db) {
            // The list needs a name so that it is still there when the iterator found in it is
            // read.
            const auto entries = db.ambiences();
            return std::ranges::find(entries, id, &AmbienceEntry::id)->sbloccato;
        };
    };
    return {
        {"a state", "stati", 3,
         [](const Database& db) { return db.get_stato_percorso(3)->sbloccato; }},
        {"a theme", "temi", 5,
         [](const Database& db) {
             const auto temi = db.get_temi();
             return std::ranges::find(temi, 5, &Tema::id)->sbloccato;
         }},
        {"an ambience", "ambientation_of_game_000", 4, inCatalogue(4)},
        {"an album ball", "balls_album_000", 103,
         [](const Database& db) { return db.albumBall(103)->sbloccato; }},
        {"a ball album", "balls_game_000", 2,
         [](const Database& db) { return db.ballAlbumUnlocked(2); }},
    };
}

TEST_F(SavedGame, OnlyAOneUnlocks) {
    for (const Unlockable& item : unlockables()) {
        // Other numbers, a fraction, text, nothing, and a blob whose byte is 1 but which is still
        // no number.
        for (const char* stored : {"2", "-1", "0.5", "'yes'", "NULL", "X'01'"}) {
            otherProgram().exec(std::string("UPDATE ") + item.table + " SET sbloccato = " + stored +
                                " WHERE id = " + std::to_string(item.id));
            EXPECT_FALSE(item.unlocked(*db)) << item.what << " holding " << stored;
        }
        // Shows that the refusals above came from the value and not from a wrong table or id.
        otherProgram().exec(std::string("UPDATE ") + item.table +
                            " SET sbloccato = 1 WHERE id = " + std::to_string(item.id));
        EXPECT_TRUE(item.unlocked(*db)) << item.what;
    }
}

TEST_F(SavedGame, AStateThatHoldsNoOneCanBeBought) {
    otherProgram().exec("UPDATE stati SET sbloccato = 2 WHERE id = 3");
    // Raises the balance from 200 to 1100, so that a lack of money cannot be what decides the
    // purchase.
    otherProgram().exec("INSERT INTO soldi (num) VALUES (900)");

    EXPECT_EQ(db->unlockState(3), WriteResult::Done);
    EXPECT_TRUE(db->get_stato_percorso(3)->sbloccato);
    EXPECT_EQ(db->balance(), 200 + 900 - db->get_stato_percorso(3)->prezzo);
}

TEST_F(SavedGame, CountsPastThirtyTwoBitsReadWhole) {
    otherProgram().exec("INSERT INTO soldi (num) VALUES (3000000000)");
    otherProgram().exec("UPDATE scores_of_game_000 SET value = 3000000200 WHERE id = 3");
    otherProgram().exec("UPDATE total_goals_game_000 SET num = 3000000200 WHERE id = 1");
    otherProgram().exec("UPDATE livelli SET points = 3000000200 WHERE id = 1");

    EXPECT_EQ(db->balance(), 3'000'000'200) << "with the 200 that a new save holds";
    EXPECT_EQ(db->record(RecordRow::ArcadePoints), kBeyondInt);
    EXPECT_EQ(db->total(TotalRow::Arcade), kBeyondInt);
    // Only one of the totals was changed and the others are still 0, so the sum equals that one.
    EXPECT_EQ(db->allModesGoals(), kBeyondInt);
    EXPECT_EQ(db->get_livello(1)->points, kBeyondInt);
    EXPECT_EQ(highScores(db->get_livelli_all()).totalPoints, kBeyondInt);

    // Just one more than the stored record, so the comparison has to use the whole number to see
    // the difference.
    ASSERT_TRUE(db->storeGameEnd({.record = RecordRow::ArcadePoints, .score = kBeyondInt + 1}));
    EXPECT_EQ(db->record(RecordRow::ArcadePoints), kBeyondInt + 1);
}

TEST_F(SavedGame, SumsAndCreditsStopAtTheLimit) {
    // One such row still fits in 64 bits, with 807 to spare; two of them do not, and the sum has
    // to be held at the limit.
    otherProgram().exec("INSERT INTO soldi (num) VALUES (9223372036854775000)");
    otherProgram().exec("INSERT INTO soldi (num) VALUES (9223372036854775000)");
    otherProgram().exec("UPDATE total_goals_game_000 SET num = 9223372036854775000");

    EXPECT_EQ(db->balance(), kCountLimit);
    EXPECT_EQ(db->allModesGoals(), kCountLimit);

    // 10,000 more goals would pass the largest 64-bit number. The second game then starts from the
    // limit itself, which must hold as well.
    ASSERT_TRUE(db->storeGameEnd({.goals = 10'000}));
    EXPECT_EQ(db->total(TotalRow::Arcade), kCountLimit) << "held, not wrapped";
    ASSERT_TRUE(db->storeGameEnd({.goals = 10'000}));
    EXPECT_EQ(db->total(TotalRow::Arcade), kCountLimit);

    otherProgram().exec("UPDATE livelli SET points = 9223372036854775807");
    EXPECT_EQ(highScores(db->get_livelli_all()).totalPoints, kCountLimit);
}

TEST_F(SavedGame, RewardsTargetsAndPricesReadWholeAndNoneBelowZero) {
    // The rewards cover a value past 32 bits, a small negative one and the lowest 64-bit number,
    // which has no positive counterpart. The two negative ones must read as 0.
    otherProgram().exec(
        "UPDATE livelli SET soldi1 = 3000000000, soldi2 = -5, soldi3 = -9223372036854775808, "
        "ob_target = 3000000000 WHERE id = 1");
    otherProgram().exec("UPDATE stati SET prezzo = 3000000000 WHERE id = 2");
    otherProgram().exec("UPDATE stati SET prezzo = -9223372036854775808 WHERE id = 3");
    EXPECT_THAT(db->get_livello(1)->objectives(),
                ElementsAre(FieldsAre(ObjectiveType::Points, 3'000'000'000, 3'000'000'000),
                            FieldsAre(ObjectiveType::Points, 300, 0),
                            FieldsAre(ObjectiveType::Points, 500, 0)));
    EXPECT_EQ(db->get_stato_percorso(2)->prezzo, 3'000'000'000);

    EXPECT_EQ(db->unlockState(3), WriteResult::Done);
    EXPECT_EQ(db->balance(), 200) << "a price below 0 costs nothing, and pays nothing";

    // One more than 32 bits with a sign can hold, but still short of the first target of
    // 3,000,000,000. It meets the targets of 300 and 500, whose rewards read as 0.
    const auto below = db->storeLevelResult(1, {.points = 2'147'483'648});
    ASSERT_TRUE(below);
    EXPECT_FALSE(below->now[0]);
    EXPECT_EQ(below->reward, 0) << "the other two pay nothing";
    const auto met = db->storeLevelResult(1, {.points = 3'000'000'000});
    ASSERT_TRUE(met);
    EXPECT_EQ(met->reward, 3'000'000'000);
    // The 200 at the start plus the one reward; neither the purchase nor the first result changed
    // the balance.
    EXPECT_EQ(db->balance(), 3'000'000'200);
}

TEST_F(SavedGame, ARecordThatIsNoNumberIsBeatenByTheNextGame) {
    for (const char* stored : kNoNumbers) {
        SCOPED_TRACE(stored);
        // SQLite sorts text and blobs above all numbers, so a plain comparison in SQL would let
        // 'many' beat a score of 50.
        otherProgram().exec(std::string("UPDATE scores_of_game_000 SET value = ") + stored +
                            " WHERE id = 3");
        otherProgram().exec(std::string("UPDATE total_goals_game_000 SET num = ") + stored);
        EXPECT_EQ(db->record(RecordRow::ArcadePoints), 0);
        EXPECT_EQ(db->total(TotalRow::BestShot), 0);
        EXPECT_EQ(db->allModesGoals(), 0);

        ASSERT_TRUE(db->storeGameEnd({.record = RecordRow::ArcadePoints, .score = 50, .goals = 2}));
        EXPECT_EQ(db->raiseBestShot(40), WriteResult::Done);

        // Opens the save again, so the values below come from the file.
        restart();
        EXPECT_EQ(db->record(RecordRow::ArcadePoints), 50);
        EXPECT_EQ(db->total(TotalRow::Arcade), 2) << "the goals count from nothing";
        EXPECT_EQ(db->total(TotalRow::BestShot), 40);
    }
}

TEST_F(SavedGame, AHistoryValueThatIsNoNumberIsNoBestGame) {
    for (const char* stored : kNoNumbers) {
        SCOPED_TRACE(stored);
        // Leaves one history row, with id 5, in each round. The rows up to 4 stay, since row 3
        // holds the arcade record.
        otherProgram().exec("DELETE FROM scores_of_game_000 WHERE id > 4");
        otherProgram().exec(
            std::string("INSERT INTO scores_of_game_000 (id, points, goals, posts, error_posts) "
                        "VALUES (5, ") +
            stored + ", " + stored + ", " + stored + ", " + stored + ")");
        EXPECT_EQ(db->bestArcadePoints(), 0);
        EXPECT_THAT(db->arcadeHistory(), ElementsAre(FieldsAre(5, 0, 0, 0, 0, 0, 0)));

        ASSERT_TRUE(db->storeGameEnd({.history = HistoryRow{.points = 300, .goals = 3}}));
        // The odd row is still in the table, so the best must be found among numbers alone:
        // SQLite's MAX would put text or a blob first.
        EXPECT_EQ(db->bestArcadePoints(), 300);
    }
}

TEST_F(SavedGame, ALevelResultThatIsNoNumberIsRaisedByThePlay) {
    for (const char* stored : kNoNumbers) {
        SCOPED_TRACE(stored);
        otherProgram().exec(std::string("UPDATE livelli SET points = ") + stored +
                            ", goals = " + stored + " WHERE id = 1");
        EXPECT_EQ(db->get_livello(1)->points, 0);

        const auto outcome = db->storeLevelResult(1, {.goals = 3, .points = 120});
        ASSERT_TRUE(outcome);
        // Both the returned level and the stored row must carry the new result.
        EXPECT_EQ(outcome->livello.points, 120);
        EXPECT_EQ(outcome->livello.goals, 3);
        EXPECT_EQ(db->get_livello(1)->points, 120);
        otherProgram().exec("UPDATE livelli SET points = 0, goals = 0 WHERE id = 1");
    }
}

TEST_F(SavedGame, ALevelStarEarnedOverAResultThatIsNoNumberPays) {
    // Must count as 0, below the first target of 100. If the text counted as a result above the
    // target, the star would seem to be earned already and pay nothing.
    otherProgram().exec("UPDATE livelli SET points = 'lots' WHERE id = 1");
    const Count before = db->balance();

    const auto outcome = db->storeLevelResult(1, {.points = 100});
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->now[0]);
    EXPECT_EQ(db->balance(), before + outcome->reward);
    EXPECT_GT(outcome->reward, 0);
}

TEST_F(SavedGame, AMapViewThatNamesNoViewIsTheFirstVisits) {
    for (const char* view : {"xsc = NULL", "xsc = 'near'", "xsc = 0", "xsc = -2", "xsc = X'01'",
                             "x = 'left'", "y = NULL", "x = 9e999"}) {
        // SQLite uses the last assignment when a column is set twice, so the view under test
        // replaces one part of an otherwise good row. One bad part is enough to drop the other
        // two; 9e999 is read as infinity.
        otherProgram().exec(std::string("UPDATE mappa_pos SET xsc = 2, x = -100, y = 40, ") + view);
        EXPECT_THAT(db->get_mappa_pos(), FieldsAre(1, 1, 0, 0)) << view;
    }
    // The same row without a bad part is kept, so the defaults above came from the replaced part.
    otherProgram().exec("UPDATE mappa_pos SET xsc = 2, x = -100, y = 40");
    EXPECT_THAT(db->get_mappa_pos(), FieldsAre(2, 1, -100, 40));
}

TEST_F(SavedGame, AMapZoomBeyondAPinchsReachIsTheNearerEndOfIt) {
    // Zooms are held between 0.7 and 2: 2.5 becomes 2 and 0.5 becomes 0.7. Unlike a zoom of 0 or
    // less, a tiny positive one such as 1e-6 still names a view, so x and y are kept.
    const std::pair<const char*, float> zooms[] = {
        {"3e9", 2},    {"2.5", 2},    {"2", 2},       {"1.3", 1.3F},
        {"0.7", 0.7F}, {"0.5", 0.7F}, {"1e-6", 0.7F},
    };
    for (const auto& [stored, zoom] : zooms) {
        otherProgram().exec(std::string("UPDATE mappa_pos SET x = -100, y = 40, xsc = ") + stored);
        EXPECT_THAT(db->get_mappa_pos(), FieldsAre(zoom, 1, -100, 40)) << stored;
    }
}

TEST_F(SavedGame, PlacesAndSizesOnTheMapStayOnTheScreen) {
    // Places and sizes are fractions of the screen, so numbers are held between 0 and 1, and text
    // reads as 0.
    const std::pair<const char*, float> stored[] = {
        {"-9223372036854775808", 0}, {"-1", 0}, {"0.25", 0.25F}, {"3e9", 1}, {"'abc'", 0},
    };
    for (const auto& [value, read] : stored) {
        // {0} repeats the same value in all six columns, which lets one matcher check them
        // together.
        otherProgram().exec(fmt::format(
            "UPDATE stati SET width = {0}, height = {0}, x = {0}, y = {0}, icon_x = {0}, "
            "icon_y = {0} WHERE id = 2",
            value));
        otherProgram().exec(fmt::format("UPDATE livelli SET x = {0}, y = {0} WHERE id = 1", value));
        const StatoPercorso stato = *db->get_stato_percorso(2);
        EXPECT_THAT(
            (std::array{stato.width, stato.height, stato.x, stato.y, stato.icon_x, stato.icon_y}),
            Each(read))
            << value;
        const Livello livello = *db->get_livello(1);
        EXPECT_THAT((std::array{livello.x, livello.y}), Each(read)) << value;
    }
}

TEST_F(SavedGame, ALimitPastThirtyTwoBitsReadsWhole) {
    otherProgram().exec("UPDATE livelli SET lim = 3000000000 WHERE id = 1");
    EXPECT_EQ(db->get_livello(1)->limit, 3'000'000'000);
}

TEST_F(SavedGame, ALanguageRowThatNamesNoLanguageIsNotOffered) {
    // Cut to 32 bits this id would become 0, so it has to be judged as a whole. The 7 below is a
    // small number that names no language either.
    otherProgram().exec("UPDATE lingue SET id = -9223372036854775808 WHERE id = 3");
    otherProgram().exec("UPDATE lingue SET id = 7 WHERE id = 4");
    std::vector<Language> offered;
    for (const Lingua& lingua : db->languages()) offered.push_back(lingua.id);
    EXPECT_THAT(offered, ElementsAre(Language::English, Language::Italian, Language::German,
                                     Language::Romanian));
}

}  // namespace
}  // namespace data
