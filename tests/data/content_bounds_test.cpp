/*
 * Checks which levels canBuild accepts. The shipped levels must all pass, which keeps the bounds
 * from being too narrow. After that one level is damaged by a single SQL change at a time, mostly
 * to values on either side of a bound. Each change starts from a newly made database, so no case
 * depends on the one before.
 */
#include "data/content_bounds.hpp"

#include "tests/data/saved_game.hpp"

namespace data {
namespace {

constexpr int kLevel = 8;  // In Brasile, which is state 3.

TEST_F(SavedGame, EveryShippedLevelCanBeBuilt) {
    for (const Livello& livello : db->get_livelli_all()) {
        EXPECT_TRUE(canBuild(*db, livello)) << livello.nome;
    }
}

TEST_F(SavedGame, ALevelIsDamagedByAStateOrThemeThatIsNotThereOrByASetUpNoSceneCanShow) {
    struct Case {
        const char* change;
        bool builds;
    };
    // With a help, type 1 passes at 29 + 1 = 30 and fails at 31, and type 2 passes at 5984 + 15 =
    // 5999 and fails at 6000. 2147483648 is one more than a 32-bit int can hold and must not wrap
    // into range. The wall's height counts only while muro is 1.
    const Case cases[] = {
        {"UPDATE stati SET tema = 0 WHERE id = 3", false},
        {"UPDATE stati SET tema = -1 WHERE id = 3", false},
        {"UPDATE stati SET tema = NULL WHERE id = 3", false},
        {"UPDATE stati SET tema = 'abc' WHERE id = 3", false},
        {"UPDATE stati SET tema = 25 WHERE id = 3", false},
        {"UPDATE stati SET tema = 24 WHERE id = 3", true},
        {"DELETE FROM stati WHERE id = 3", false},
        {"UPDATE livelli SET stato = 0 WHERE id = 8", false},
        {"UPDATE livelli SET stato = -1 WHERE id = 8", false},
        {"UPDATE livelli SET stato = NULL WHERE id = 8", false},
        {"UPDATE livelli SET stato = 'abc' WHERE id = 8", false},
        {"UPDATE livelli SET stato = 25 WHERE id = 8", false},
        {"UPDATE livelli SET stato = 24 WHERE id = 8", true},
        // With a help: a marker more, or 15 seconds more.
        {"UPDATE livelli SET tipe = 1, lim = 29 WHERE id = 8", true},
        {"UPDATE livelli SET tipe = 1, lim = 30 WHERE id = 8", false},
        {"UPDATE livelli SET tipe = 3, lim = 1000000 WHERE id = 8", false},
        {"UPDATE livelli SET tipe = 0, lim = 30 WHERE id = 8", true},
        {"UPDATE livelli SET tipe = 0, lim = 2147483648 WHERE id = 8", false},
        {"UPDATE livelli SET tipe = 2, lim = 5984 WHERE id = 8", true},
        {"UPDATE livelli SET tipe = 2, lim = 5985 WHERE id = 8", false},
        {"UPDATE livelli SET lim = 0 WHERE id = 8", false},
        {"UPDATE livelli SET lim = -1 WHERE id = 8", false},
        {"UPDATE livelli SET lim = NULL WHERE id = 8", false},
        {"UPDATE livelli SET muro = 1, muro_h = 320 WHERE id = 8", true},
        {"UPDATE livelli SET muro = 1, muro_h = 321 WHERE id = 8", false},
        {"UPDATE livelli SET muro = 1, muro_h = 0 WHERE id = 8", false},
        {"UPDATE livelli SET muro = 1, muro_h = 2147483648 WHERE id = 8", false},
        {"UPDATE livelli SET muro = 0, muro_h = 2147483648 WHERE id = 8", true},
        {"UPDATE livelli SET palla_x = 20 WHERE id = 8", true},
        {"UPDATE livelli SET palla_x = 21 WHERE id = 8", false},
        {"UPDATE livelli SET palla_x = 1 WHERE id = 8", false},
        {"UPDATE livelli SET palla_x = -2 WHERE id = 8", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // The database has to be closed before its files are removed.
        db.reset();
        // The empty ending is the database file itself, the others are SQLite's write-ahead log
        // and its index. Without the removal changes would pile up: once state 3 is deleted, a
        // later case expected to build could fail for that reason.
        for (const char* part : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + part);
        restart();
        otherProgram().exec(c.change);
        // The level is read after the change, because canBuild judges the values it is handed as
        // well as the database.
        EXPECT_EQ(canBuild(*db, db->get_livello(kLevel).value()), c.builds);
    }
}

}  // namespace
}  // namespace data
