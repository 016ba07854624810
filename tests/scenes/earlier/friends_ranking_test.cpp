/*
 * Drives the friends ranking from login to card to list, and checks what it asks of the servers,
 * what it stores and what it shows. Most tests script the replies: the social graph names the
 * friends, the game server reports their wins, and the results are read back from the database and
 * the screen. Replies and seeded rows have to be in place before the step that uses them. The last
 * test runs several games against the real game server instead, to see a newcomer arrive.
 */
#include <list>

#include "scenes/earlier/social/ranking_list.hpp"
#include "server/avatar.hpp"
#include "server/server.hpp"
#include "tests/scenes/earlier/earlier_test.hpp"
#include "tests/scenes/earlier/find_node.hpp"

namespace scenes {
namespace {

constexpr const char* kRanking = "prova_facebook";
constexpr const char* kRankingButton = "tasto_resume.png";

// Joins the profiles with commas into a graph reply that names a next page. That address matters:
// the tests below expect friends with no next page, or with one for me/likes, to lead to no call
// to the game server.
std::string paged(const std::vector<std::string>& profiles, const std::string& next) {
    std::string list;
    for (const std::string& p : profiles) list += (list.empty() ? "" : ",") + p;
    return R"({"data":[)" + list + R"(],"paging":{"next":")" + next + "\"}}";
}

// One player's entry in the game server's reply, with the wins in both g and v. The screen shows
// three points a win, so report("2", 2) appears as 6 pt.
std::string report(const std::string& id, int wins) {
    return fmt::format(R"({{"id":"{}","name":"N{}","g":{},"v":{},"p":0}})", id, id, wins, wins);
}

/// The friends ranking on the first server's friends call.
class FriendsRanking : public EarlierTest {
protected:
    // The fake server looks answers up by exact path, so the base fixture's /graph/me does not
    // cover me/profile or me/friends.
    FriendsRanking() {
        fake.on("/graph/me/profile", R"({"data":[)" + profile("1", "Ann") + "]}");
        fake.on("/graph/me/friends", paged({profile("2", "Bob"), profile("3", "Cy")},
                                           fake.address() + "/graph/me/friends?offset=2"));
        fake.on("/fennimax_get_friends.php", R"({"data":[)" + report("2", 2) + "," +
                                                 report("3", 1) + "," + report("1", 0) +
                                                 R"(],"last":[]})");
        fake.on("/pictures/1.jpg", server::avatarJpeg("1"));
    }

    // The picture's address is on port 1, not the fake server's, so a request for it does not show
    // in that server's log. Doubled braces are fmt's way to write a single one.
    static std::string profile(const std::string& id, const std::string& name) {
        return fmt::format(R"({{"id":"{}","name":"{}","picture":{{"data":{{"url":"{}"}}}}}})", id,
                           name, "http://127.0.0.1:1/" + id + ".jpg");
    }

    /// Enters the scene and logs in as Ann, up to the card.
    void enterLoggedIn() {
        session().enter(kRanking);
        ASSERT_TRUE(soon(ShowsDialog("Login")));
        session().answer("Ann");
        ASSERT_TRUE(soon(ShowsImage(kRankingButton)));
        session().wait(800ms);
    }

    /// After a login that the network remembers.
    void enterAgain() {
        // No dialog is expected here, so a login has to have succeeded earlier in the test.
        session().enter(kRanking);
        ASSERT_TRUE(soon(ShowsImage(kRankingButton)));
        session().wait(800ms);
    }

    // The list asks for friends 200 ms after it opens and then every 30 s, so the one-second wait
    // takes in the first refresh and not the second.
    void openList() {
        session().tapImage(kRankingButton);
        session().wait(1s);
    }

    // The stored players as "id:wins:picture;" in the database's order, with "-" for no picture,
    // such as "2:2:-;".
    std::string friends() {
        std::string rows;
        for (const data::User& user : game().db.get_users()) {
            rows += fmt::format("{}:{}:{};", user.id, user.v, user.foto.value_or("-"));
        }
        return rows;
    }

    // Searches the current scene at each call, so no pointer is kept across a change of scene.
    // Null while no list is open.
    const RankingList* list() { return findNode<RankingList>(session().scene<kit::Scene>()); }

    /// A slow drag of the list, and its end.
    void dragList(float dy) {
        // Moves in eight steps of 50 ms, so a dy of -120 goes up 15 at a time, from 180 to 60. The
        // finger then rests for 200 ms before it lifts, which makes this a drag and not a flick,
        // and the last wait leaves time to snap back.
        const engine::Vec2 from{300, 180};
        session().down(from);
        for (int step = 1; step <= 8; ++step) {
            session().move({from.x, from.y + dy * static_cast<float>(step) / 8});
            session().wait(50ms);
        }
        session().wait(200ms);
        session().up({from.x, from.y + dy});
        session().wait(1500ms);
    }

    // Left, top, right and bottom: 70 to 498 across and 35 to 305 down.
    const engine::Box kCard{70, 35, kW - 70, kH - 15};
    /// Above this stands only the player's name.
    static constexpr float kCardName = 60;
};

TEST_F(FriendsRanking, WithoutAProfileAsksForItAndShowsTheDownloadedPicture) {
    // This profile's picture is on the fake server itself, so here the download can succeed.
    fake.on(
        "/graph/me/profile",
        R"({"data":[)" +
            fmt::format(
                R"({{"id":"1","name":"Ann","picture":{{"data":{{"url":"{}/pictures/1.jpg"}}}}}})",
                fake.address()) +
            "]}");
    enterLoggedIn();
    EXPECT_EQ(fake.count("/graph/me/profile"), 1);
    const auto me = game().db.get_me();
    ASSERT_TRUE(me);
    EXPECT_EQ(me->name, "Ann");
    EXPECT_EQ(me->foto, fake.address() + "/pictures/1.jpg");
    // The file has a fixed name, not the 1.jpg of its address, while the database keeps the
    // address.
    EXPECT_TRUE(std::filesystem::exists(dataDir.path() / "profile.jpg"));
    EXPECT_THAT(read(kCard), HasSubstr("Ann;"));
}

TEST_F(FriendsRanking, AListOfFiveRowsSnapsBackToItsTopBound) {
    // Five rows from the start, or four and a newcomer at the first refresh.
    for (const bool newcomer : {false, true}) {
        SCOPED_TRACE(newcomer ? "newcomer" : "five");
        seedPlayers(newcomer ? std::vector<std::string>{"1:0", "2:4", "3:3", "4:2"}
                             : std::vector<std::string>{"1:0", "2:4", "3:3", "4:2", "5:1"});
        // Five: both reported players are known already. Newcomer: 6 is not among the four seeded,
        // so the refresh makes the fifth row. Players that the reply leaves out stay in the table
        // in both rounds.
        fake.on("/fennimax_get_friends.php", R"({"data":[)" + report("2", 4) + "," +
                                                 report(newcomer ? "6" : "3", 3) +
                                                 R"(],"last":[]})");
        // The first round logs in, and the second finds that login remembered.
        newcomer ? enterAgain() : enterLoggedIn();
        openList();
        ASSERT_TRUE(list());
        ASSERT_EQ(game().db.get_users().size(), 5U);
        // Up a little, down a little and up a long way: after each the list has to be back at its
        // top.
        for (const float dy : {-40.0F, 40.0F, -120.0F}) {
            SCOPED_TRACE(dy);
            dragList(dy);
            EXPECT_NEAR(list()->screenBox().top, RankingList::kTopBound, 0.5F);
        }
        // The game ends before its tables are emptied, so the next round starts anew from its own
        // seed.
        quit();
        sql("DELETE FROM amici");
        sql("DELETE FROM mio_profilo");
    }
}

TEST_F(FriendsRanking, LongNamesStayOnTheirBarsAndInTheCardOnEveryLayout) {
    const std::string longName = "Maximilian Alexander von Hohenberg";
    sql(fmt::format("INSERT INTO mio_profilo VALUES (1, '1', '{}', '0', 1)", longName));
    for (const char* id : {"1", "2", "3"}) {
        // Scores in the hundreds make the points wide too, which leaves the names less room.
        sql(fmt::format("INSERT INTO amici VALUES ('{}', '{} {}', 0, 400, 200, 15)", id, longName,
                        id));
    }
    inBothLayouts([&] {
        session().enter(kRanking);
        // The dialog is optional, as the login may be remembered from the layout before.
        if (soon(ShowsDialog("Login"), 2s)) session().answer("Ann");
        ASSERT_TRUE(soon(ShowsImage(kRankingButton)));
        session().wait(800ms);
        const float w = look().screen.width;
        // A copy, because the iterator found below has to outlive the look it came from.
        const auto names = look().texts;
        const auto name = std::ranges::find_if(names, [](const playtest::Seen& text) {
            return text.name.starts_with("Maximilian") && text.box.top < kCardName;
        });
        ASSERT_NE(name, names.end());
        EXPECT_LE(name->box.right, w - 70) << "out of the card";

        openList();
        const auto texts = look().texts;
        int rows = 0;
        for (const playtest::Seen& points : texts) {
            if (!points.name.ends_with(" pt.")) continue;
            for (const playtest::Seen& other : texts) {
                // A name and its points belong to the same row when their tops are at most 20
                // apart.
                if (!other.name.starts_with("Maximilian") ||
                    std::abs(other.box.top - points.box.top) > 20) {
                    continue;
                }
                ++rows;
                // The dark bar runs from the list's left edge, 60 in, for W - 220.
                EXPECT_LE(other.box.right, w - 160) << other.name << " off its bar";
                // On a screen 568 wide the bar ends at 60 + 348 = 408, and the points stand to the
                // right of the name.
                EXPECT_LT(other.box.right, points.box.left) << other.name << " on its points";
            }
        }
        // Without this count the loops would pass even if they had matched no row at all.
        EXPECT_EQ(rows, 3);
        session().tapImage("tasto_back.png");
        session().wait(1500ms);
    });
}

TEST_F(FriendsRanking, TheListAsksAfter200msAndThen30sAfterEachRefresh) {
    seedPlayers({"1:1", "2:0", "3:3"});
    enterLoggedIn();
    // The seeded player has a profile already, so the scene does not ask for one.
    EXPECT_EQ(fake.count("/graph/me/profile"), 0);
    // Wins of 3, 1 and 0 give 9, 3 and 0 points. Ann is second, and the card shows the places
    // above and below hers.
    EXPECT_EQ(read(kCard), "Ann;#2;3 pt;1;POS;9 pt.;3;POS;0 pt.;");

    session().tapImage(kRankingButton);
    session().wait(100ms);
    EXPECT_EQ(fake.count("/graph/me/friends"), 0);
    // Now 300 ms after the tap, past the 200 ms delay.
    session().wait(200ms);
    EXPECT_EQ(fake.count("/graph/me/friends"), 1);
    // The friends' ids come in the order of the graph's reply, with the player's own at the end.
    EXPECT_THAT(fake.asked("fennimax_get_friends.php"),
                ElementsAre("POST /fennimax_get_friends.php ids=2,3,1"));
    // The first refresh came at about 0.2 s, so the next is due at about 30.2 s. This wait ends at
    // 29.3 s and the one after it at 30.8 s.
    session().wait(29s);
    EXPECT_EQ(fake.count("/graph/me/friends"), 1);
    session().wait(1500ms);
    EXPECT_EQ(fake.count("/graph/me/friends"), 2);
    // Bob now has 6 points, Ann 0.
    EXPECT_THAT(read({0, 35, kW, kH}), HasSubstr("6 pt."));
    EXPECT_EQ(friends(), "1:0:-;2:2:-;3:1:-;");
}

TEST_F(FriendsRanking, WithTheServerDownAlertsOnceAndAsksNoMore) {
    seedPlayers({"1:1", "2:0"});
    // Only the game server's call is cut; the graph still answers, so the refresh gets halfway.
    fake.breakOn("/fennimax_get_friends.php");
    enterLoggedIn();
    const std::string before = friends();
    openList();
    EXPECT_THAT(look().dialog,
                Optional(Field(&engine::Dialog::message, "Internet connection Error")));
    session().answer("OK");
    // Longer than the 30 s between refreshes, so a second request would show in the count.
    session().wait(40s);
    EXPECT_EQ(fake.count("/graph/me/friends"), 1);
    EXPECT_FALSE(look().dialog);
    EXPECT_EQ(friends(), before);
}

TEST_F(FriendsRanking, HostileRepliesAndIdsChangeNothing) {
    seedPlayers({"1:1", "2:0"});
    const std::string hostileIds =
        paged({profile("../x", "X"), profile("profile", "P"), profile("amici", "A"),
               profile(std::string(65, 'z'), "Z"), profile("a/b", "B"), profile("", "E")},
              fake.address() + "/graph/me/friends");
    // Each reply goes with the end of the request it should lead to; empty means that the game
    // server is not asked. Of the third reply's ids none is passed on, which leaves the player's
    // own.
    const std::vector<std::pair<std::string, std::string>> cases = {
        // Friends without paging are not the profile.
        {R"({"data":[)" + profile("9", "Eve") + "]}", ""},
        {paged({profile("9", "Eve")}, "http://elsewhere/graph/me/likes"), ""},
        {hostileIds, "ids=1"},
    };
    enterLoggedIn();
    // The pictures in the data folder.
    const auto files = [&] {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir.path())) {
            if (entry.path().extension() == ".jpg") names.insert(entry.path().filename());
        }
        return names;
    };
    // The player's own row as text, to show that no friend's profile has replaced it.
    const auto stored = [&] {
        const auto me = game().db.get_me();
        return me ? me->id + ":" + me->name + ":" + me->foto.value_or("-") : "none";
    };
    const std::string me = stored();
    const auto before = files();
    for (const auto& [reply, asked] : cases) {
        SCOPED_TRACE(reply);
        fake.on("/graph/me/friends", reply);
        fake.on("/fennimax_get_friends.php", R"({"data":[],"last":[]})");
        // The log runs on through the cases, so each one compares with the count just before it.
        const int calls = fake.count("fennimax_get_friends.php");
        openList();
        if (asked.empty()) {
            EXPECT_EQ(fake.count("fennimax_get_friends.php"), calls);
        } else {
            EXPECT_THAT(fake.asked("fennimax_get_friends.php").back(), EndsWith(asked));
        }
        EXPECT_EQ(stored(), me);
        session().tapImage("tasto_back.png");
        session().wait(1500ms);
    }
    EXPECT_EQ(files(), before);

    for (const std::string& spoiled :
         {std::string(), std::string("null"), std::string("{}"), std::string("<html>"),
          std::string(R"({"data":null})"), std::string(R"({"data":[{"id":"2"}]})"),
          std::string(R"({"data":[{"id":"2","name":"Bob","g":"x","v":1,"p":0}]})")}) {
        SCOPED_TRACE(spoiled);
        // Puts back a good friends reply after the cases above, so that the game server is asked
        // and its reply is the part that fails.
        fake.on("/graph/me/friends",
                paged({profile("2", "Bob")}, fake.address() + "/graph/me/friends"));
        fake.on("/fennimax_get_friends.php", spoiled);
        // The friends' rows this time; within this loop the name hides the lambda above.
        const std::string stored = friends();
        openList();
        EXPECT_THAT(look().dialog,
                    Optional(Field(&engine::Dialog::message, "Can't access the server")));
        session().answer("OK");
        EXPECT_EQ(friends(), stored);
        session().tapImage("tasto_back.png");
        session().wait(1500ms);
    }
}

TEST_F(FriendsRanking, EnteredByNameWithAndWithoutALogin) {
    session().enter(kRanking);
    ASSERT_TRUE(soon(ShowsDialog("Login")));
    session().answer("Cancel");
    session().wait(1s);
    // A cancelled login leaves the scene open but without the way into the list.
    EXPECT_FALSE(look().image(kRankingButton));
    session().tapImage("tasto_back.png");
    ASSERT_TRUE(soon(InScene("menu")));

    seedPlayers({"1:1", "2:0", "3:2"});
    session().enter(kRanking);
    ASSERT_TRUE(soon(ShowsDialog("Login")));
    session().answer("Ann");
    ASSERT_TRUE(soon(ShowsImage(kRankingButton)));
    session().wait(800ms);
    openList();
    // The points are those of the refresh: the seed gave player 2 no wins, the report gives two.
    EXPECT_THAT(read({0, 35, kW, kH}), HasSubstr("N2;1;6 pt.;"));
    session().tapImage("tasto_back.png");
    session().wait(1500ms);
    // Back from the list leads to the card in the same scene; a second back leaves for the menu.
    EXPECT_THAT(look(), InScene(kRanking));
    EXPECT_THAT(read(kCard), HasSubstr("Ann;"));
    session().tapImage("tasto_back.png");
    ASSERT_TRUE(soon(InScene("menu")));

    // Its listener outlives it: a friends answer still reaches the database.
    game().runtime.socialNetwork().request({"me/friends", engine::HttpMethod::Get, {}});
    session().wait(1s);
    EXPECT_EQ(friends(), "1:0:-;2:2:-;3:1:-;");
}

// The latest login names the listener, so the live login's answer can reach the ranking's.
TEST_F(FriendsRanking, TheSpinnerGoesWhenTheRankingHearsAnotherScenesLogin) {
    seedPlayers({});
    startLogin();
    // Keeps the login's answer back, so that it is still pending when the scene changes.
    session().holdAnswers(true);
    session().answer("Ann");
    ASSERT_TRUE(session().activityShown());
    session().enter(kRanking);
    session().wait(1500ms);
    // Let through only now, with the ranking on screen, so the ranking is the scene that hears it.
    session().holdAnswers(false);
    ASSERT_TRUE(soon(ShowsImage(kRankingButton)));
    EXPECT_FALSE(session().activityShown());
}

/// A game of its own on the same server.
class Player : public EarlierTest {
public:
    // Runs after the base constructor, so this address replaces that of the fake server.
    explicit Player(const server::Server& server) { options.server = server.address(); }

    using EarlierTest::logIn;

private:
    // A test fixture is abstract until it has a body; an empty one lets the test create players as
    // plain objects.
    void TestBody() override {}
};

/// The friends ranking on the game's own server, where every player is everyone's friend.
class FriendsRankingOnOwnServer : public EarlierTest {
protected:
    FriendsRankingOnOwnServer() { options.server = server.address(); }

    /// The rank at the left end of the list's row, while it is in sight.
    std::optional<engine::Box> row(int rank) {
        // The limit on the left edge tells a rank from the same number further right in a row.
        for (const playtest::Seen& text : look().texts) {
            if (text.name == std::to_string(rank) && text.box.left < 100) return text.box;
        }
        return std::nullopt;
    }

    // Declared before the server, so the folder exists when the server starts and goes after it
    // has stopped.
    support::TempDir serverDir;
    server::Server server{{.dataDir = serverDir.path()}};
};

TEST_F(FriendsRankingOnOwnServer, ANewcomerComesInBelowTheLastRowAndTheRowsStay) {
    logIn("Ann");
    // A list builds its players in place and does not move them as it grows, which fixtures would
    // not allow. They stay in the game until the test ends.
    std::list<Player> friends;
    for (const char* name : {"Bob", "Cy"}) friends.emplace_back(server).logIn(name);
    session().enter(kRanking);
    if (soon(ShowsDialog("Login"), 2s)) session().answer("Ann");
    ASSERT_TRUE(soon(ShowsImage(kRankingButton)));
    session().wait(800ms);
    session().tapImage(kRankingButton);
    ASSERT_TRUE(session().waitUntil([&] { return row(3).has_value(); }, 5s));
    session().wait(1s);
    const auto first = row(1);
    ASSERT_TRUE(first);
    EXPECT_FALSE(row(4));

    friends.emplace_back(server).logIn("Dan");
    // The next refresh comes within 30 s, so 35 s is enough for Dan to appear.
    ASSERT_TRUE(session().waitUntil([&] { return row(4).has_value(); }, 35s));
    session().wait(500ms);
    const auto top = row(1);
    ASSERT_TRUE(top) << "row 1 has left the top";
    EXPECT_NEAR(top->top, first->top, 0.5F);
    const auto fourth = row(4);
    ASSERT_TRUE(fourth);
    // Row 4 starts three row heights below row 1, which has not moved.
    EXPECT_NEAR(fourth->top, first->top + 3 * RankingList::kRowHeight, 0.5F);
    // Reads a strip one row high around the rank, so the name found has to be in that same row.
    const float middle = fourth->centre().y;
    const float half = RankingList::kRowHeight / 2;
    EXPECT_THAT(read({0, middle - half, kW, middle + half}), HasSubstr("Dan;"));
}

}  // namespace
}  // namespace scenes
