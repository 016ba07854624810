/*
 * Drives the earlier hub through seeded tables, a fake server and a set clock, and reads back what
 * stands in fixed boxes of the screen. Where the tutorial card would be in the way,
 * skipTutorial(14) comes before the hub is entered. Tests that change the tables enter the hub
 * again to see the effect. The layout tests restart the game for each device and size and then go
 * through the languages. Two tests also enter prova_facebook3, to compare its upload loop and its
 * podium with this hub's.
 */
#include <set>

#include "scenes/earlier/social/prova_facebook2.hpp"
#include "tests/scenes/earlier/earlier_test.hpp"

namespace scenes {
namespace {

constexpr const char* kHub = "prova_facebook2";
const engine::Box kButtons{kW - 245, kH - 170, kW, kH - 90};
const engine::Box kCountdown{60, 25, 320, 50};

class EarlierHub : public EarlierTest {
protected:
    void enterHub() {
        session().enter(kHub);
        session().wait(1500ms);
    }

    /// The layouts that set the hub out differently.
    void inEveryLayoutAndLanguage(const std::function<void(const data::Lingua&)>& check) {
        for (const auto& [device, size] : {std::pair{"iPhone", engine::Size{1136, 640}},
                                           {"iPhone", {960, 640}},
                                           {"iPad", {1024, 768}},
                                           {"iPad", {1136, 640}}}) {
            // Closed before the options change, so that game() below opens with the new device and
            // size.
            quit();
            options.device = device;
            options.size = size;
            for (const data::Lingua& language : game().db.languages()) {
                SCOPED_TRACE(fmt::format("{} on {} at {}", language.nome, device, size.width));
                ASSERT_TRUE(game().db.setLanguage(language.id));
                check(language);
            }
        }
    }

    /// Where one of the hub's parts stands.
    template <class Part>
    engine::Box boxOf() {
        for (const auto& child : session().scene<kit::Scene>().children()) {
            // Takes the first direct child of the type; a part nested deeper is not found, and the
            // empty box then lets the test go on after the failure.
            if (dynamic_cast<const Part*>(child.get())) return child->box();
        }
        ADD_FAILURE() << "no such part";
        return {};
    }
};

TEST_F(EarlierHub, BadgesCountRequestsAndMatchesToPlay) {
    seedPlayers({"1:0", "2:0", "3:0"});
    skipTutorial(14);
    // A request to the player, an accepted match he has to play, one he has played.
    sql("INSERT INTO partite VALUES (1, '2', '1', 0, 0, 0, 3, 0, 1)");
    sql("INSERT INTO partite VALUES (2, '1', '3', 0, 0, 1, 3, 0, 1)");
    sql("INSERT INTO partite VALUES (3, '1', '2', 5, 0, 1, 3, 0, 1)");
    enterHub();
    // One request and one match still to play; the match already played counts in neither. The
    // badge number is their sum, 1 + 1 = 2.
    EXPECT_EQ(read(kButtons), "1;1;");
    EXPECT_THAT(calls("setBadgeNumber"), Contains("2;"));

    sql("DELETE FROM partite");
    enterHub();
    EXPECT_EQ(read(kButtons), "");
    EXPECT_THAT(calls("setBadgeNumber"), Contains("0;"));
}

TEST_F(EarlierHub, CountsDownToTheEndOfTheWeekFromZero) {
    // Sets the clock 20 seconds short of 2000 whole weeks from kWeekEpoch, so that the turn of the
    // week falls inside the test.
    options.time = data::kWeekEpoch + 2000 * data::kWeekSeconds - 20;
    skipTutorial(14);
    session().enter(kHub);
    session().wait(500ms);
    EXPECT_EQ(read(kCountdown), "0;0;0;0;");
    // The four figures are days, hours, minutes and seconds. After the last second the new week
    // shows its full 7 days before it drops to 6;23;59;59.
    ASSERT_TRUE(session().waitUntil([&] { return read(kCountdown) == "0;0;0;1;"; }, 21s));
    session().wait(1s);
    EXPECT_EQ(read(kCountdown), "7;0;0;0;");
    session().wait(1s);
    EXPECT_EQ(read(kCountdown), "6;23;59;59;");
}

TEST_F(EarlierHub, RunsOneUploadLoopWhicheverHubComesFirst) {
    for (const auto& [first, second] :
         {std::pair{kHub, "prova_facebook3"}, {"prova_facebook3", kHub}}) {
        SCOPED_TRACE(first);
        fake.on("/zentorra/sincronizza_partita.php", "0");
        seedPlayers({"1:0", "2:0"});
        sql("INSERT INTO partite VALUES (7, '1', '2', 4, 0, 1, 3, 0, 0)");
        const int before = fake.count("sincronizza_partita");
        session().enter(first);
        session().wait(1s);
        EXPECT_EQ(fake.count("sincronizza_partita"), before + 1);
        session().enter(second);
        session().wait(2s);
        session().enter(first);
        session().wait(2s);
        // Five seconds and two more entries have passed with one upload; a hub that started a loop
        // of its own would have sent the match again. The next upload is due by 11.5 s.
        EXPECT_EQ(fake.count("sincronizza_partita"), before + 1);
        session().wait(6500ms);
        EXPECT_EQ(fake.count("sincronizza_partita"), before + 2);
        EXPECT_THAT(fake.asked("sincronizza_partita").back(),
                    AllOf(HasSubstr("partita=7"), HasSubstr("punti=4"), HasSubstr("post=1")));
        quit();
        // The second pass seeds the same players and the same match 7, so the rows of the first go
        // once quit has closed the game.
        sql("DELETE FROM partite");
        sql("DELETE FROM amici");
        sql("DELETE FROM mio_profilo");
    }
}

TEST_F(EarlierHub, ShowsLastWeeksWinnerAndPaysHisPrizeOnce) {
    seedPlayers({"1:2", "2:1"});
    skipTutorial(14);
    sql("INSERT INTO last_win VALUES (1, '2', 'N2', 6, 1.0, 0)");
    enterHub();
    EXPECT_FALSE(look().image("tasto_regalo.png"));
    EXPECT_THAT(read({kW - 245, 10, kW, 90}), HasSubstr("#1;"));

    sql("INSERT INTO last_win VALUES (2, '1', 'Ann', 9, 2.0, 0)");
    enterHub();
    // Read once the hub is up, so the difference below is the gift's alone. The gift shows because
    // the latest winner is now the player, id 1.
    const int balance = game().db.balance();
    session().tapImage("tasto_regalo.png");
    session().wait(1s);
    EXPECT_EQ(game().db.balance(), balance + data::kWeeklyPrize);
    EXPECT_THAT(look(), AtLayer(Layer::Popup));
    EXPECT_THAT(read({kW - 245, 10, kW, 90}), HasSubstr("9 pt;"));

    enterHub();
    EXPECT_FALSE(look().image("tasto_regalo.png"));
}

TEST_F(EarlierHub, SpacesTheSyncsThatLeaveNobodyStored) {
    fake.on("/graph/me/friends", R"({"data":[]})");
    fake.on("/zentorra/fennimax_get_friends.php", R"({"data":[],"last":[]})");
    logIn();
    skipTutorial(14);
    session().enter(kHub);
    session().wait(25s);
    // With nobody stored the hub asks again before a 30 s round is over, yet keeps to three
    // requests from login to here.
    EXPECT_EQ(fake.count("/graph/me/friends"), 3);
    EXPECT_EQ(read({0, kH - 90, kW, kH}), "No Data at the moment;");
}

TEST_F(EarlierHub, RefreshesTheRankingAfter200msAndThenEvery30s) {
    fake.on("/graph/me/friends", R"({"data":[)" + profile("2", "Bob") + "]}");
    fake.on("/zentorra/fennimax_get_friends.php",
            R"({"data":[{"id":"2","name":"Bob","g":1,"v":1,"p":0},)"
            R"({"id":"1","name":"Ann","g":0,"v":0,"p":0}],"last":[]})");
    logIn();
    skipTutorial(14);
    session().enter(kHub);
    session().wait(1s);
    const int first = fake.count("/graph/me/friends");
    // The first refresh comes at 0.2 s and the next at 30.2: the count stands still up to 30 s and
    // has risen by one at 32.
    session().wait(29s);
    EXPECT_EQ(fake.count("/graph/me/friends"), first);
    session().wait(2s);
    EXPECT_EQ(fake.count("/graph/me/friends"), first + 1);
    EXPECT_THAT(read({0, kH - 90, kW, kH}), HasSubstr("3 pt;"));
}

TEST_F(EarlierHub, WithTheTutorialPendingOnlyTheCardTakesTaps) {
    seedPlayers({"1:0"});
    session().enter(kHub);
    session().wait(1500ms);
    EXPECT_THAT(look(), AtLayer(Layer::Tutorial));
    // The back key must neither leave the hub nor close the card. The tap below closes it and
    // marks explanation 14 done, and then the back button works.
    session().key(engine::Key::Back);
    session().wait(1s);
    EXPECT_THAT(look(), AllOf(InScene(kHub), AtLayer(Layer::Tutorial)));
    session().tap({300, 200});
    session().wait(1s);
    EXPECT_THAT(look(), AtLayer(Layer::Screen));
    EXPECT_TRUE(game().db.tutorialDone(14));
    session().tapImage("tasto_back.png");
    EXPECT_TRUE(soon(InScene("level_select")));
}

TEST_F(EarlierHub, TheCardsWordsStayOnTheScreenApartAndOffTheCountdownInEveryLanguage) {
    seedPlayers({"1:0"});
    inEveryLayoutAndLanguage([&](const data::Lingua& language) {
        sql("UPDATE spiegazioni SET fatto = 0 WHERE id = 14");
        enterHub();
        const engine::Box countdown = boxOf<kit::WeekCountdown>();
        const data::TestiSpiegazioni texts = game().db.get_testi_spiegazioni(language.id);
        const std::set<std::string> card{texts.richieste, texts.partite, texts.invita,
                                         texts.amici_gioca, texts.tap};
        std::vector<playtest::Seen> words;
        for (const playtest::Seen& text : look().texts) {
            if (card.contains(text.name)) words.push_back(text);
        }
        EXPECT_EQ(words.size(), card.size());
        for (auto word = words.begin(); word != words.end(); ++word) {
            // A word cut off at an edge would have a visible part smaller than its box.
            EXPECT_EQ(word->visible, word->box) << word->name << " leaves the screen";
            // Shrinks the box by 1, so that boxes which merely touch do not count as overlapping.
            EXPECT_FALSE(word->box.grown(-1).overlaps(countdown))
                << word->name << " on the countdown";
            // Stops at the word itself, so each pair is compared once and no word with itself.
            for (auto other = words.begin(); other != word; ++other) {
                EXPECT_FALSE(word->box.grown(-1).overlaps(other->box))
                    << word->name << " on " << other->name;
            }
        }
    });
}

TEST_F(EarlierHub, ThePodiumCountdownAndMenuStandApartInEveryLayout) {
    // The player fifth, so that all four cards stand.
    seedPlayers({"1:0", "2:4", "3:3", "4:2", "5:1"});
    skipTutorial(14);
    inEveryLayoutAndLanguage([&](const data::Lingua& language) {
        enterHub();
        const engine::Box podium = boxOf<kit::Podium>();
        const engine::Box menu = boxOf<ButtonMenu>();
        EXPECT_THAT(read(podium), HasSubstr("#5;"));
        EXPECT_FALSE(podium.overlaps(boxOf<kit::WeekCountdown>()));
        EXPECT_FALSE(podium.overlaps(menu));
        const std::string lastWeek = game().db.get_testi_vari(language.id).last_week;
        // value throws if the label is not on the screen, so a missing label fails the test too.
        EXPECT_LE(look().text(lastWeek).value().box.bottom, menu.top + 80) << "over the rule";
    });
}

TEST_F(EarlierHub, ThePodiumLandsFromBelowItsRestingPlaceAndTheLiveHubsFromAbove) {
    seedPlayers({"1:0", "2:4"});
    skipTutorial(14);
    struct Case {
        const char* hub;
        bool byCentre;
        /// Of the measured point at rest, and at its lowest on the way.
        float rest;
        float lowest;
    };
    // The earlier hub's picture centre rests 80 + 50 above the bottom, the live one's foot 90.
    for (const Case& c :
         {Case{kHub, true, kH - 130, kH - 120}, {"prova_facebook3", false, kH - 90, kH - 90}}) {
        SCOPED_TRACE(c.hub);
        session().enter(c.hub);
        // The lowest point is the largest y, so the search starts far above the screen. The
        // earlier podium sinks to kH - 120, 10 past its rest, and comes back up; the live one goes
        // no lower than its rest.
        float lowest = -kH;
        float measured = 0;
        for (int frame = 0; frame < 60; ++frame) {
            session().wait(16ms);
            const auto podium = look().image("podio.png");
            // Frames without the podium are skipped; after the loop measured holds the last
            // sighting, when it should be at rest.
            if (!podium) continue;
            measured = c.byCentre ? podium->box.centre().y : podium->box.bottom;
            lowest = std::max(lowest, measured);
        }
        EXPECT_NEAR(measured, c.rest, 0.5F);
        EXPECT_NEAR(lowest, c.lowest, 1.0F);
    }
}

TEST_F(EarlierHub, TakesNoHostileIdFromTheSync) {
    std::string profiles;
    std::string reports;
    for (const std::string& id :
         std::vector<std::string>{"profile", "..", "a/b", "amici", std::string(65, 'z'), "2"}) {
        profiles += (profiles.empty() ? "" : ",") + profile(id, "X");
        // Each report ends with a comma because the player's own follows the loop, while profiles
        // puts its comma in front.
        reports += fmt::format(R"({{"id":"{}","name":"X","g":1,"v":1,"p":0}},)", id);
    }
    fake.on("/graph/me/friends", R"({"data":[)" + profiles + "]}");
    fake.on("/zentorra/fennimax_get_friends.php",
            R"({"data":[)" + reports + R"({"id":"1","name":"Ann","g":0,"v":0,"p":0}],"last":[]})");
    logIn();
    skipTutorial(14);
    session().enter(kHub);
    session().wait(2s);
    std::string stored;
    for (const data::User& user : game().db.get_users()) stored += user.id + ";";
    // Of the six ids offered only the plain 2 is stored, beside the player's own 1. Its one win
    // makes 3 points, so it ranks first.
    EXPECT_EQ(stored, "2;1;");
    EXPECT_EQ(read({0, kH - 90, kW, kH}), "3 pt;0 pt;#1;#2;");
}

}  // namespace
}  // namespace scenes
