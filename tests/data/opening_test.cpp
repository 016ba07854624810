/*
 * Opens databases in the states that a start can meet: no file yet, a file from before, a damaged
 * or foreign one, one that cannot be written, and starts that are killed or run at the same time.
 * The outcome is either a whole save or a DatabaseError that names the file at fault and leaves
 * the database as it was, which expectRefusal checks. The tests work on a copy of the content in
 * the temporary folder, so they can spoil it.
 */
#include <csignal>
#include <fstream>
#include <future>
#include <sstream>

#include <sys/resource.h>
#include <unistd.h>

#include "tests/data/saved_game.hpp"

namespace data {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A file that does not exist gives an empty string, so expectRefusal also works for a database
// that was never made.
std::string bytesOf(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

void put(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

/// Permissions mean nothing to root, so root becomes nobody for as long as this lives.
class OrdinaryUser {
public:
    // The user is stored before this body runs. Only the effective id changes, so the destructor
    // can go back to root.
    OrdinaryUser() { EXPECT_TRUE(user_ != 0 || seteuid(65534) == 0); }
    ~OrdinaryUser() { EXPECT_EQ(seteuid(user_), 0); }

private:
    uid_t user_ = geteuid();
};

class Opening : public SavedGame {
protected:
    // The tests overwrite content files, so they need a copy and must not touch the assets
    // themselves.
    Opening() { fs::copy(ASSETS_DIR "/content", content, fs::copy_options::recursive); }

    void expectRefusal(const fs::path& database, const fs::path& culprit,
                       const std::string& reason = {}) const {
        const std::string before = bytesOf(database);
        EXPECT_THAT(
            [&] { Database(database, content); },
            ThrowsMessage<DatabaseError>(AllOf(HasSubstr(culprit.string()), HasSubstr(reason))));
        // Compared outside the macro, so that a failure does not print two whole databases.
        EXPECT_TRUE(bytesOf(database) == before) << "the file was changed";
    }

    fs::path content = folder.path() / "content";
    fs::path newFile = folder.path() / "new.db";
};

TEST_F(Opening, AFirstStartGivesANewPlayersWorld) {
    EXPECT_EQ(tables().size(), 48);
    EXPECT_EQ(db->get_percorso().size(), 24);
    EXPECT_EQ(db->get_livelli_all().size(), 232);
    EXPECT_EQ(db->get_spiegazioni().size(), 20);
    EXPECT_EQ(countStars(db->get_livelli_all()), 0);
    EXPECT_THAT(db->volume(), testing::FieldsAre(true, true));
    EXPECT_THAT(db->faceLogin(), testing::FieldsAre(false, true));
    EXPECT_THAT(db->get_stato_percorso(21).value(),
                testing::FieldsAre(21, "România", "romania_mappa", 0.1146f, 0.1437f, 0.6353f,
                                   0.415f, 21, 0.5f, 0.32f, 10600, false));
    EXPECT_FALSE(db->get_me());
    EXPECT_TRUE(db->maskColors());
    // A 16-digit id must not turn into a number.
    EXPECT_THAT(select("SELECT DISTINCT typeof(file), typeof(x), typeof(lim) FROM livelli"),
                ElementsAre("text", "real", "integer"));
}

TEST_F(Opening, ASecondStartChangesNoRowAndKeepsThePlayersChanges) {
    ASSERT_EQ(db->unlockState(1), WriteResult::Done);
    ASSERT_EQ(db->claimFreeReward(FreeReward::Rate), WriteResult::Done);
    ASSERT_EQ(db->spendHelp(LimitType::Errors), WriteResult::Done);
    ASSERT_TRUE(db->storeLevelResult(1, {.points = 300}));
    ASSERT_TRUE(db->setSong(false) && db->setPublish(false) && db->setLanguage(Language::French));
    ASSERT_TRUE(db->markTutorialDone(2) && db->saveMapView(2, -100, 50.5f));
    const auto rows = everyRow();

    // Another device language than at the first start; the player's choice of French must win over
    // it.
    restart("de");

    EXPECT_EQ(everyRow(), rows);
    // The last 150 is what 300 points earn in level 1: 50 for the target of 100 and 100 for the
    // target of 300. The target of 500 is missed.
    EXPECT_EQ(db->balance(), 200 - 100 + 300 + 150);
    EXPECT_EQ(db->language(), Language::French);
    EXPECT_THAT(db->volume(), testing::FieldsAre(false, true));
    EXPECT_FALSE(db->faceLogin().publish);
    EXPECT_THAT(db->get_mappa_pos(), testing::FieldsAre(2, 1, -100, 50.5f));
    EXPECT_TRUE(db->tutorialDone(2));
    EXPECT_FALSE(db->tutorialDone(3));
}

TEST_F(Opening, TheFirstStartTakesTheDevicesLanguage) {
    EXPECT_EQ(Database(newFile, content, "română").language(), Language::Romanian);
    EXPECT_EQ(languageOfDevice("it"), Language::Italian);
    // The device's name for a language has to match exactly: "it" is Italian, but "it-IT" falls
    // back to English.
    for (const char* other : {"", "en", "it-IT", "Italiano"}) {
        EXPECT_EQ(languageOfDevice(other), Language::English) << other;
    }
}

TEST_F(Opening, ADamagedFileIsNamedAndLeftAsItIs) {
    // Closing the last connection moves the write-ahead log into the file, so the bytes read next
    // are the whole save.
    db.reset();
    const std::string whole = bytesOf(file);
    // An SQLite header takes 100 bytes, so 50 cut it in half. The overwritten page is the second
    // one of 4096 bytes, which leaves the header intact.
    const std::pair<const char*, std::string> damages[] = {
        {"garbage", std::string(8192, 'x')},
        {"one byte", "x"},
        {"cut in the header", whole.substr(0, 50)},
        {"cut between pages", whole.substr(0, 5 * 4096)},
        {"the last byte missing", whole.substr(0, whole.size() - 1)},
        {"a page overwritten", std::string(whole).replace(4096, 4096, 4096, 'x')},
    };
    for (const auto& [name, bytes] : damages) {
        SCOPED_TRACE(name);
        put(file, bytes);
        expectRefusal(file, file);
    }
}

TEST_F(Opening, AnotherProgramsDatabaseIsNotAddedTo) {
    // A table whose name the game uses too, but with other columns. The connection closes at the
    // end of the statement.
    SQLite::Database(newFile, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
        .exec("CREATE TABLE partite (id INTEGER PRIMARY KEY, stadium)");
    expectRefusal(newFile, newFile, "partite");
}

TEST_F(Opening, WhatCannotBeWrittenIsNamedAndLeftAsItIs) {
    using enum fs::perms;
    db.reset();
    const fs::perms readOnly = all & ~(owner_write | group_write | others_write);
    // First the folder is read-only with a writable file, then the other way round. Either one
    // alone must be enough for a refusal.
    for (const auto& [forFolder, forFile] : {std::pair{readOnly, all}, {all, readOnly}}) {
        fs::permissions(folder.path(), forFolder);
        fs::permissions(file, forFile);
        // Created after the permissions are set and gone at the end of the round, so that the next
        // round can change them again.
        const OrdinaryUser user;
        expectRefusal(file, file, "readonly");
        if (forFolder == readOnly) expectRefusal(newFile, newFile, "unable to open");
    }

    fs::permissions(file, all);
    const OrdinaryUser user;
    EXPECT_NO_THROW(Database(file, content)) << "once it may be written again";
}

TEST_F(Opening, AStartKilledHalfWayLeavesNothingHalfMade) {
    const auto dieWhileWriting = [&] {
        const rlimit noCore{};
        // Ten pages of 4096 bytes, too few for the whole save. The write that passes the limit
        // raises SIGXFSZ, which kills the process by default.
        const rlimit tenPages{40960, 40960};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &tenPages);
        std::signal(SIGXFSZ, SIG_DFL);
        Database(newFile, content);
    };
    const auto rows = everyRow();
    // The start runs in a child process, so neither the limits nor the signal reach the other
    // tests.
    EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGXFSZ), "");

    file = newFile;
    // The save is built under a name ending in "-new", so a file with the final name is never half
    // made.
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(fs::exists(file.string() + "-new"));
    restart();
    EXPECT_EQ(everyRow(), rows);
    EXPECT_THAT(select("PRAGMA journal_mode"), ElementsAre("wal"));
    EXPECT_FALSE(fs::exists(file.string() + "-new")) << "the half-made draft is left behind";
}

TEST_F(Opening, TwoFirstStartsAtOnceMakeOneWholeFile) {
    const auto rows = everyRow();
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        fs::remove(newFile);
        // The side files belong to the database of the round before and must not meet a new one of
        // the same name.
        fs::remove(newFile.string() + "-wal");
        fs::remove(newFile.string() + "-shm");
        std::vector<std::future<void>> starts;
        for (int i = 0; i < 2; ++i) {
            starts.push_back(std::async(std::launch::async, [&] { Database(newFile, content); }));
        }
        // get() passes on an exception thrown in the thread, so a start that fails is seen here.
        for (auto& start : starts) EXPECT_NO_THROW(start.get());
        file = newFile;
        EXPECT_EQ(everyRow(), rows);
        file = folder.path() / kDatabaseFile;
    }
}

TEST_F(Opening, ASlipInAContentFileIsPointedAtAndSeedsNothing) {
    const struct {
        const char* file;
        const char* text;
        const char* reason;
    } slips[] = {
        {"temi.tsv", "# Themes\n\nid\tnome\tnum\n1\tBase\tl5\n", "line 4: \"l5\""},
        {"temi.tsv", "id\tnome\tnum\n1\tBase\n", "line 2: 2 values"},
        {"temi.tsv", "id\tnome\tnumero\n1\tBase\t15\n", "numero"},
        {"texts/de.toml", "[lingue]\nnome = \"DEUTSCH\"\n[testi_menu]\nplay = \"LOS\"\n", "arcade"},
        {"texts/de.toml", "[lingue]\nnome = DEUTSCH\n", "line 2"},
        {"new_player.toml", "", "is missing"},
    };
    for (const auto& slip : slips) {
        const std::string sound = bytesOf(content / slip.file);
        put(content / slip.file, slip.text);
        expectRefusal(newFile, content / slip.file, slip.reason);
        // Puts the right text back, so that a round has just one slip in it. The database was
        // never made, which keeps every round a first start.
        put(content / slip.file, sound);
    }
}

}  // namespace
}  // namespace data
