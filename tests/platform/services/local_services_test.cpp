/*
 * Tests the local versions of the device, dialogs and game network, along with their translated
 * words and the environment settings they follow. A Launch wires these services together over one
 * data folder, and a second Launch on the same folder plays the part of a restart. Answers wait in
 * a queue until deliver is called, and dialogs wait in another until closeDialog answers the one
 * in front, so a test decides when each step happens.
 */
#include <array>
#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/files.hpp"
#include "platform/services/device.hpp"
#include "platform/services/folders.hpp"
#include "platform/services/local_game_network.hpp"
#include "platform/services/local_native.hpp"
#include "platform/services/stand_in_words.hpp"
#include "tests/support/temp_dir.hpp"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::Optional;

// Answers false to these three calls in place of LocalNative's own handling, so no test relies on
// a page or popup being shown.
class HomeboundNative : public LocalNative {
public:
    using LocalNative::LocalNative;
    bool openUrl(const std::string&) override { return false; }
    bool showRatePopup(const engine::StoreEntry&) override { return false; }
    bool showStorePopup(const engine::StoreEntry&) override { return false; }
};

/// The services of one run on a data folder.
struct Launch {
    // Two Launches have only the folder in common, so whatever the second one knows of the first
    // was read back from disk.
    explicit Launch(const std::filesystem::path& dataDir)
        : device(makeDevice("Linux", dataDir, ASSETS_DIR)) {}

    // The message is copied before answering, because the answer takes the dialog off the queue
    // and the pointer must not be used after that. An empty queue gives "no dialog".
    std::string closeDialog() {
        const engine::Dialog* dialog = native.dialogs().current();
        std::string message = dialog ? dialog->message : "no dialog";
        native.dialogs().answer({});
        return message;
    }

    // The token has to stay empty until deliver runs, which proves that the callback is queued.
    std::string pushToken() {
        std::string token;
        native.registerForPush("", [&](const std::string& given) { token = given; });
        EXPECT_EQ(token, "") << "answered from inside the call";
        answers.deliver();
        return token;
    }

    // Starts from a marker value so that three outcomes stay distinct: no callback at all, a
    // callback with nothing, and a callback with a list.
    std::optional<std::vector<std::string>> achievements() {
        std::optional<std::vector<std::string>> held = std::vector<std::string>{"no answer"};
        network.loadAchievements([&](const auto& identifiers) { held = identifiers; });
        answers.deliver();
        return held;
    }

    // Members are built in this order, and native and network take the ones above them, so moving
    // a line would hand over something not yet constructed.
    engine::Device device;
    AnswerQueue answers;
    HomeboundNative native{device.documents, answers};
    LocalGameNetwork network{device, native, answers};
};

// Of the scores 40, 120 and 70 only 120 remains, and "training" is listed once though unlocked
// twice. "canada", given with 50, is not among the earned ones. A score of 0 still counts as a
// score and is shown under its own key. Before anything is stored, the answer is nothing rather
// than an empty list.
TEST(LocalGameNetwork, KeepsBestScoresAndAchievementsAcrossRuns) {
    const support::TempDir dir;
    Launch first(dir.path());
    EXPECT_EQ(first.achievements(), std::nullopt);
    for (const int score : {40, 120, 70}) first.network.setHighScore("classifica_punti", score);
    first.network.setHighScore("untitled", 0);
    for (const char* state : {"training", "spagna", "training"}) {
        first.network.unlockAchievement({state});
    }
    first.network.unlockAchievement({"canada", 50});

    Launch second(dir.path());
    EXPECT_THAT(second.achievements(), Optional(ElementsAre("training", "spagna")));
    second.network.showLeaderboards();
    second.network.showAchievements();
    EXPECT_EQ(second.closeDialog(), "Total points: 120\nuntitled: 0");
    EXPECT_EQ(second.closeDialog(), "2 earned:\nHome, España");
}

// Covers an empty file, JSON that breaks off, a list where an object belongs, and text where a
// score belongs.
TEST(LocalGameNetwork, StartsAfreshFromADamagedFile) {
    for (const char* content : {"", "{\"scores\": {", "[1]", R"({"scores": {"a": "b"}})"}) {
        const support::TempDir dir;
        engine::replaceFile(dir.path() / "game_service.dat", content);
        // This temporary Launch is gone by the end of the statement, so the next line can find
        // "canada" only in the file.
        Launch(dir.path()).network.unlockAchievement({"canada"});
        EXPECT_THAT(Launch(dir.path()).achievements(), Optional(ElementsAre("canada"))) << content;
    }
}

// One run switches language over the same stored data, so the words must be chosen when a dialog
// is shown, not when the score was saved. "pt" has no words of its own and gets the English ones,
// while the achievement's name stays the same throughout.
TEST(LocalGameNetwork, SpeaksTheGamesLanguage) {
    struct Case {
        const char* language;
        const char* leaderboards;
        const char* points;
        const char* earned;
    };
    const support::TempDir dir;
    Launch run(dir.path());
    run.network.setHighScore("classifica_punti", 120);
    run.network.unlockAchievement({"spagna"});
    for (const Case& words : std::vector<Case>{
             {"en", "Leaderboards", "Total points: 120", "1 earned:\nEspaña"},
             {"it", "Classifiche", "Punti totali: 120", "Ottenuti: 1\nEspaña"},
             {"es", "Clasificaciones", "Puntos totales: 120", "Conseguidos: 1\nEspaña"},
             {"fr", "Classements", "Total des points: 120", "Obtenus : 1\nEspaña"},
             {"de", "Bestenlisten", "Gesamtpunkte: 120", "Freigeschaltet: 1\nEspaña"},
             {"ro", "Clasamente", "Total puncte: 120", "Obținute: 1\nEspaña"},
             {"pt", "Leaderboards", "Total points: 120", "1 earned:\nEspaña"},
         }) {
        run.native.setLanguage(words.language);
        run.network.showLeaderboards();
        // The title is read first, since closeDialog removes the dialog.
        EXPECT_EQ(run.native.dialogs().current()->title, words.leaderboards);
        EXPECT_EQ(run.closeDialog(), words.points);
        run.network.showAchievements();
        EXPECT_EQ(run.closeDialog(), words.earned);
    }
}

// The list is kept by hand, so a word added to StandInWords is checked only once it is added here
// too. A field left out of a language's initializer would be null, and the assertion stops there
// before the text is compared.
TEST(StandInWords, EachLanguageHasAllItsWords) {
    constexpr std::array kWords{
        &StandInWords::leaderboards,  &StandInWords::noScores,
        &StandInWords::achievements,  &StandInWords::noAchievements,
        &StandInWords::earned,        &StandInWords::rateTitle,
        &StandInWords::noStoreToRate, &StandInWords::storeTitle,
        &StandInWords::noStore,       &StandInWords::openPage,
        &StandInWords::notNow,        &StandInWords::open,
        &StandInWords::error,         &StandInWords::noBrowser,
        &StandInWords::mail,          &StandInWords::to,
        &StandInWords::subject,       &StandInWords::attached,
        &StandInWords::cancel,        &StandInWords::send,
        &StandInWords::notInOutbox,   &StandInWords::login,
        &StandInWords::chooseName,    &StandInWords::ownServer,
        &StandInWords::badName,       &StandInWords::loginFailed,
        &StandInWords::inviteFriends, &StandInWords::friendsJoin,
        &StandInWords::onlyHere,      &StandInWords::postToFeed,
        &StandInWords::post,
    };
    for (const char* language : {"en", "it", "es", "fr", "de", "ro"}) {
        const StandInWords& words = standInWords(language);
        for (const auto word : kWords) {
            ASSERT_NE(words.*word, nullptr) << language;
            EXPECT_STRNE(words.*word, "") << language;
        }
        // The count goes where the braces stand, as in "2 earned:", so a translation without them
        // would lose the number.
        EXPECT_THAT(words.earned, testing::HasSubstr("{}")) << language;
    }
}

// "Offline" is raised three times but shown once. "Hello" is raised only when the login dialog is
// answered, so it lines up behind "Offline".
TEST(DialogQueue, ShowsInOrderAndDropsRepeatedNotices) {
    const support::TempDir dir;
    Launch run(dir.path());
    run.native.showDialog({"Login", "Name?"}, [&](const auto&) { run.native.alert("", "Hello"); });
    for (int i = 0; i < 3; ++i) run.native.alert("Error", "Offline");

    for (const char* message : {"Name?", "Offline", "Hello", "no dialog"}) {
        EXPECT_EQ(run.closeDialog(), message);
    }
}

// The folder's missing parents are created on the way. Both values come out equal for the same
// folder and different for another.
TEST(Device, IdAndPushTokenBelongToTheDataFolder) {
    const support::TempDir dir;
    Launch first(dir.path() / "new/folder");
    Launch again(dir.path() / "new/folder");
    Launch other(dir.path() / "other");
    EXPECT_EQ(first.device.id, again.device.id);
    EXPECT_NE(first.device.id, other.device.id);
    EXPECT_EQ(first.pushToken(), again.pushToken());
    EXPECT_NE(first.pushToken(), other.pushToken());

    // An empty id file must not yield an empty id.
    engine::replaceFile(dir.path() / "other/device_id", "");
    EXPECT_NE(Launch(dir.path() / "other").device.id, "");
}

// The language is the part before the underscore, so "it_IT.UTF-8" gives "it", while "C.UTF-8" and
// an empty locale give "en".
TEST(Device, FollowsTheEnvironment) {
    unsetenv("LANGUAGE");
    unsetenv("LC_MESSAGES");
    // Set but empty must count as unset, or LANG would never be reached.
    setenv("LC_ALL", "", 1);
    for (const auto& [locale, language] :
         {std::pair{"it_IT.UTF-8", "it"}, {"de", "de"}, {"C.UTF-8", "en"}, {"", "en"}}) {
        setenv("LANG", locale, 1);
        EXPECT_EQ(systemLanguage(), language) << locale;
    }

    // A relative XDG_DATA_HOME is ignored in favour of the folder under HOME; an absolute one is
    // used as it stands.
    setenv("HOME", "/home/ada", 1);
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(defaultDataDir(), "/home/ada/.local/share/fennimax");
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(defaultDataDir(), "/data/fennimax");
}

}  // namespace
}  // namespace platform
