/*
 * Checks the collections a player unlocks and chooses from: ambiences, balls, stripes, mask
 * colours and line colour. The first tests cover a fresh database and what survives a restart. The
 * others damage the tables through a second connection or replace them with older shapes. Two
 * behaviours are kept apart: a table lost while the database is open reads as defaults and refuses
 * writes, whereas a start puts back missing tables, rows and columns and keeps the values already
 * there.
 */
#include <algorithm>
#include <functional>

#include "tests/data/saved_game.hpp"

namespace data {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// The ball-album screen stacks its balls in pairs, 64 apart, from 40 down a 320-high screen.
constexpr std::size_t kBallsOnAnAlbumScreen = 8;

TEST_F(SavedGame, AFirstStartHoldsTheRowsThatTheModesUpdate) {
    EXPECT_THAT(db->ambienceInUse(), FieldsAre(1, 1, 1, true, 1));
    EXPECT_TRUE(db->maskColors());
    EXPECT_THAT(db->lineColor(), FieldsAre(255, 255, 255, Ge(100)));

    const auto catalogue = db->ambiences();
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        // Ids run from 1 without gaps and in order, so a page's position is enough to find its
        // row.
        EXPECT_EQ(catalogue[i].id, i + 1) << "the chooser has a page for every id";
        // The chooser shows a row's ball and stores its id.
        EXPECT_EQ(catalogue[i].ball, catalogue[i].id);
    }
    // Has to stop the test on a short catalogue, because the next line indexes into it.
    ASSERT_THAT(catalogue, SizeIs(Ge(5)));
    EXPECT_TRUE(catalogue[0].sbloccato);
    EXPECT_FALSE(db->fieldUnlocked(3));
    EXPECT_FALSE(db->fieldUnlocked(5));

    const auto albumBalls = db->albumBalls();
    EXPECT_THAT(albumBalls, Contains(FieldsAre(104, Not(0), Not(0), true)));
    for (const AlbumBall& ball : albumBalls) EXPECT_GE(ball.id, kFirstAlbumBall);

    EXPECT_FALSE(db->ballAlbumUnlocked(2));
    // Rows of two start at 40, 104, 168 and 232, which gives the eight balls. A fifth row at 296
    // would have only 24 of the 320 left. The check for an empty list matters as well, since Each
    // passes on one.
    EXPECT_THAT(db->ballsOfAlbum(2),
                AllOf(Not(IsEmpty()), SizeIs(testing::Le(kBallsOnAnAlbumScreen))));
    EXPECT_THAT(db->ballsOfAlbum(2), Each(testing::Le(kLastSkin)));
    for (int album : {1, 2}) EXPECT_THAT(db->stripesOfAlbum(album), Not(IsEmpty())) << album;
}

TEST_F(SavedGame, UnlocksAreKeptAndRepeatedHarmlessly) {
    ASSERT_TRUE(db->unlockField(5) && db->unlockBallAlbum(2) && db->unlockStripeAlbum(2));
    // The ambience is stored without asking whether its parts are unlocked: field 3 is in use here
    // and still reads as locked after the restart.
    ASSERT_TRUE(db->setAmbienceInUse(
        {.background = 2, .campo = 3, .porta = 4, .anim = false, .ball = 104}));
    // The halves in these colours show that fractions are kept. 100.5 and 10.5 are exact as
    // floats, so they can be compared for equality.
    ASSERT_TRUE(db->setMaskColors({{{25, 26, 27}, {100.5F, 101, 102}, {255, 254, 253}}}));
    ASSERT_TRUE(db->setLineColor({10.5F, 20, 30, 40}));
    EXPECT_TRUE(db->unlockField(5)) << "unlocking twice is no fault";

    restart();

    EXPECT_TRUE(db->fieldUnlocked(5));
    EXPECT_FALSE(db->fieldUnlocked(3));
    EXPECT_TRUE(db->ballAlbumUnlocked(2));
    EXPECT_TRUE(db->stripeAlbumUnlocked(2));
    EXPECT_THAT(db->ambienceInUse(), FieldsAre(2, 3, 4, false, 104));
    EXPECT_THAT(db->maskColors().value()[1], FieldsAre(100.5F, 101, 102));
    EXPECT_THAT(db->lineColor(), FieldsAre(10.5F, 20, 30, 40));
}

TEST_F(SavedGame, UnknownRowsReadAsTheirDefaultsAndStoreNothing) {
    EXPECT_FALSE(db->albumBall(97));
    EXPECT_THAT(db->ballsOfAlbum(99), IsEmpty());
    EXPECT_THAT(db->stripesOfAlbum(99), IsEmpty());
    // An id without a row is a failure, unlike unlocking an existing row for the second time,
    // which succeeds.
    EXPECT_FALSE(db->unlockField(99));
    EXPECT_FALSE(db->unlockBallAlbum(99));
    EXPECT_FALSE(db->unlockStripeAlbum(99));
    EXPECT_FALSE(db->fieldUnlocked(99));
}

TEST_F(SavedGame, ANumberThatNamesNoAmbienceReadsAsTheFirst) {
    // SQLite lets an INTEGER column hold text, and both 'grass' and NULL read as the number 0. The
    // catalogue ends at 5, so 6 is the first id past it.
    const std::string values[] = {"0", "99", "'grass'", "NULL", "-3", "6"};
    for (const char* column : {"background", "campo", "porta"}) {
        for (const std::string& value : values) {
            SCOPED_TRACE(std::string(column) + " = " + value);
            // Puts valid, differing values back before each case, so that one column at a time is
            // wrong and damage from the last case does not linger.
            otherProgram().exec(
                "UPDATE ambientation_in_use_000 SET background = 4, campo = 3, "
                "porta = 2, anim = 0, ball = 7 WHERE id = 1");
            otherProgram().exec(std::string("UPDATE ambientation_in_use_000 SET ") + column +
                                " = " + value + " WHERE id = 1");
            const Ambience read = db->ambienceInUse();
            // As a string the comparisons below look at the text. Two char pointers would be
            // compared by address.
            const std::string name = column;
            // Only the damaged column falls back to 1. The other two keep their 4, 3 or 2, and the
            // ball stays 7.
            EXPECT_EQ(read.background, name == "background" ? 1 : 4);
            EXPECT_EQ(read.campo, name == "campo" ? 1 : 3);
            EXPECT_EQ(read.porta, name == "porta" ? 1 : 2);
            EXPECT_EQ(read.ball, 7);
        }
    }
    // A ball value names a skin or an album ball, which may be missing; below 1 it names none.
    for (const auto& [value, ball] :
         {std::pair{"0", 1}, {"'grass'", 1}, {"NULL", 1}, {"95", 95}, {"99", 99}, {"104", 104}}) {
        otherProgram().exec(std::string("UPDATE ambientation_in_use_000 SET ball = ") + value);
        EXPECT_EQ(db->ambienceInUse().ball, ball) << value;
    }
    otherProgram().exec("DROP TABLE ambientation_of_game_000");
    // 5 was a valid id while the catalogue existed, so the fall to 1 comes from the lost table.
    // The ball of 104 is left from the last round of the loop above.
    otherProgram().exec("UPDATE ambientation_in_use_000 SET background = 5, campo = 5, porta = 5");
    EXPECT_THAT(db->ambienceInUse(), FieldsAre(1, 1, 1, false, 104))
        << "without the catalogue only the first is sure to be drawn";
}

/// A table that another program dropped.
struct Loss {
    // Also names the test, so it must be unique in the list and hold only letters, digits and
    // underscores.
    const char* table;
    // Runs on the connection that was open when the table went.
    std::function<void(Database&)> expectDefaults;
};

const Loss kLosses[] = {
    {"ambientation_in_use_000",
     [](Database& db) {
         EXPECT_THAT(db.ambienceInUse(), FieldsAre(1, 1, 1, true, 1));
         EXPECT_FALSE(db.setAmbienceInUse({}));
     }},
    {"ambientation_of_game_000",
     [](Database& db) {
         EXPECT_THAT(db.ambiences(), IsEmpty());
         // Field 1 is unlocked from the start, so this false comes from the missing table.
         EXPECT_FALSE(db.fieldUnlocked(1));
         EXPECT_FALSE(db.unlockField(5));
     }},
    {"balls_album_000", [](Database& db) { EXPECT_FALSE(db.albumBall(104)); }},
    {"balls_game_000",
     [](Database& db) {
         EXPECT_THAT(db.ballsOfAlbum(2), IsEmpty());
         EXPECT_FALSE(db.unlockBallAlbum(2));
     }},
    {"strisce_000", [](Database& db) { EXPECT_THAT(db.stripesOfAlbum(1), IsEmpty()); }},
    {"strisce_album_000", [](Database& db) { EXPECT_FALSE(db.unlockStripeAlbum(2)); }},
    {"mask_000", [](Database& db) { EXPECT_FALSE(db.maskColors()); }},
    {"linee_color_000",
     [](Database& db) {
         EXPECT_THAT(db.lineColor(), FieldsAre(255, 255, 255, 255));
         EXPECT_FALSE(db.setLineColor({}));
     }},
    {"scores_of_game_000",
     [](Database& db) {
         EXPECT_EQ(db.record(RecordRow::ArcadePoints), 0);
         EXPECT_THAT(db.arcadeHistory(), IsEmpty());
         EXPECT_FALSE(db.storeGameEnd({.record = RecordRow::ArcadePoints, .score = 5}));
     }},
    {"total_goals_game_000",
     [](Database& db) {
         EXPECT_EQ(db.allModesGoals(), 0);
         // Failed, not Refused: 40 would have beaten the empty record, but the write itself could
         // not be done.
         EXPECT_EQ(db.raiseBestShot(40), WriteResult::Failed);
     }},
};

class LostTable : public SavedGame, public testing::WithParamInterface<Loss> {};

TEST_P(LostTable, ReadsAsItsDefaultsAndRefusesWrites) {
    otherProgram().exec(std::string("DROP TABLE ") + GetParam().table);
    // There is no restart before this, since a start would make the table again and hide the loss.
    GetParam().expectDefaults(*db);
}

INSTANTIATE_TEST_SUITE_P(Tables, LostTable, testing::ValuesIn(kLosses),
                         [](const auto& loss) { return std::string(loss.param.table); });

TEST_F(SavedGame, AStartMakesWhatAnOlderFileLacks) {
    // Closes the game's own connection before the file is changed. The block below closes the
    // second one before the restart.
    db.reset();
    {
        SQLite::Database older(file, SQLite::OPEN_READWRITE);
        older.exec(
            "DROP TABLE scores_of_game_000; CREATE TABLE scores_of_game_000 (id INTEGER PRIMARY "
            "KEY, day INTEGER, level_type INTEGER, points INTEGER, goals INTEGER, posts INTEGER, "
            "error_posts INTEGER); DELETE FROM total_goals_game_000; DROP TABLE mask_000; DROP "
            "TABLE ambientation_of_game_000");
    }
    restart();

    // The older table had neither the value column nor any rows, so both the column and the four
    // record rows were added, each at 0.
    EXPECT_THAT(select("SELECT id, value FROM scores_of_game_000"),
                ElementsAre("1", "0", "2", "0", "3", "0", "4", "0"));
    EXPECT_THAT(select("SELECT id, num FROM total_goals_game_000"),
                ElementsAre("1", "0", "2", "0", "3", "0"));
    EXPECT_TRUE(db->maskColors());
    EXPECT_THAT(db->ambiences(), SizeIs(Ge(5)));
}

// A table as it was before some of its columns existed, and what must hold once a start has
// brought it up to date.
struct OlderShape {
    const char* table;
    /// The table as an older version made it, with the player's own values in it.
    const char* older;
    std::function<void(Database&)> expectKeptAndSeeded;
};

const OlderShape kOlderShapes[] = {
    {"ambientation_in_use_000",
     "CREATE TABLE ambientation_in_use_000 (id INTEGER PRIMARY KEY, background INTEGER, campo "
     "INTEGER, porta INTEGER); INSERT INTO ambientation_in_use_000 VALUES (1, 2, 3, 4)",
     [](Database& db) {
         // The background, field and goal keep the player's 2, 3 and 4. The added columns get the
         // values of a first start: animated, with ball 1.
         EXPECT_THAT(db.ambienceInUse(), FieldsAre(2, 3, 4, true, 1));
         EXPECT_TRUE(db.setAmbienceInUse({.background = 2, .ball = 104}));
         EXPECT_EQ(db.ambienceInUse().ball, 104);
     }},
    {"mask_000",
     "CREATE TABLE mask_000 (id INTEGER PRIMARY KEY, red FLOAT, green FLOAT); INSERT INTO "
     "mask_000 VALUES (1, 10, 20), (2, 30, 40), (3, 50, 60)",
     [](Database& db) {
         const auto colors = db.maskColors();
         ASSERT_TRUE(colors);
         // The added blue differs from row to row, 255, 40 and 200, so one default for the whole
         // column would not do.
         EXPECT_THAT(*colors, ElementsAre(FieldsAre(10, 20, 255), FieldsAre(30, 40, 40),
                                          FieldsAre(50, 60, 200)));
         EXPECT_TRUE(db.setMaskColors({{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}}));
     }},
    {"linee_color_000",
     "CREATE TABLE linee_color_000 (id INTEGER PRIMARY KEY, red FLOAT, green FLOAT, blue FLOAT); "
     "INSERT INTO linee_color_000 VALUES (1, 10, 20, 30)",
     [](Database& db) {
         EXPECT_THAT(db.lineColor(), FieldsAre(10, 20, 30, 180));
         EXPECT_TRUE(db.setLineColor({1, 2, 3, 4}));
     }},
};

class OlderTable : public SavedGame, public testing::WithParamInterface<OlderShape> {};

TEST_P(OlderTable, GainsItsLaterColumnsAndKeepsWhatItHolds) {
    db.reset();
    // The temporary connection closes at the end of this statement, before the restart opens the
    // file.
    SQLite::Database(file, SQLite::OPEN_READWRITE)
        .exec(std::string("DROP TABLE ") + GetParam().table + "; " + GetParam().older);
    restart();
    GetParam().expectKeptAndSeeded(*db);
}

INSTANTIATE_TEST_SUITE_P(Tables, OlderTable, testing::ValuesIn(kOlderShapes),
                         [](const auto& shape) { return std::string(shape.param.table); });

}  // namespace
}  // namespace data
