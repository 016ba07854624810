/*
 * Tests the tournament requests against a real server: registering, challenging, uploading
 * results, and the weekly table in the friends call. A match is opened by a challenge and finished
 * by a result from each side, and its date then decides the week it counts for, so tests move the
 * clock to change weeks. Challenges and uploads are answered with a bare 1 and refusals with a
 * text, on which the helpers that parse JSON throw.
 */
#include <future>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

#include "tests/server/server_fixture.hpp"

namespace server {
namespace {

using std::to_string;
using testing::StartsWith;

class Tournament : public ServerFixture {
protected:
    // The players are members, so they have logged in before this body runs. Registering replaces
    // Ann's login name, and --- stands for a space: the name reads back as Ann de Lée.
    Tournament() {
        call("register_user.php?id=" + ann.id +
                 "&name=Ann---de---L%C3%A9e&device=d&token=t&tipo=2&lingua=3",
             ann);
    }

    json matches(const Account& player) {
        return json::parse(call("get_partite.php?id=" + player.id, player))["data"];
    }
    /// The friends call of `asker`, who comes last as in the game.
    json friends(const Account& asker, const std::string& others = "") {
        return json::parse(call("fennimax_get_friends.php?ids=" + others + asker.id, asker));
    }

    std::string challenge(const Account& from, const Account& to, int tema = 15) {
        return call(fmt::format("sfida_gioc.php?id={}&id2={}&tema={}", from.id, to.id, tema), from);
    }
    // The newest match comes last in the list. The same challenge must not be open already, or no
    // match is added and the id belongs to an earlier one.
    int newMatch(const Account& from, const Account& to) {
        EXPECT_EQ(challenge(from, to), "1");
        return matches(from).back()["id"];
    }

    // The side is given by post, 1 for g1 and 2 for g2. The date of 5 does not become the match's
    // date, which the server sets itself.
    std::string upload(const Account& sender, int match, int post, int punti, int acc = 1) {
        return call(fmt::format("sincronizza_partita.php?partita={}&punti={}&post={}&date=5&acc={}",
                                match, punti, post, acc),
                    sender);
    }

    void play(const Account& g1, const Account& g2, int p1, int p2) {
        const int match = newMatch(g1, g2);
        upload(g2, match, 2, p2);
        upload(g1, match, 1, p1);
    }

    Account ann = join("Ann");
    Account bob = join("Bob");
    Account cy = join("Cy");
};

TEST_F(Tournament, AMatchIsDatedByTheServerWhenBothHavePlayedAndSurvivesARestart) {
    newMatch(ann, bob);
    json expected = json::array({{{"id", 1},
                                  {"g1", ann.id},
                                  {"g2", bob.id},
                                  {"p1", 0},
                                  {"p2", 0},
                                  {"acc", 0},
                                  {"tema", 15},
                                  {"date", 0}}});
    EXPECT_EQ(matches(bob), expected);
    EXPECT_EQ(matches(cy), json::array());

    // Zero points accept the challenge without settling the result, so 41 can still replace them.
    EXPECT_EQ(upload(bob, 1, 2, 0), "1");
    EXPECT_EQ(upload(bob, 1, 2, 41), "1");
    expected[0].update({{"acc", 1}, {"p2", 41}});
    EXPECT_EQ(matches(ann), expected);

    now += 60;
    EXPECT_EQ(upload(ann, 1, 1, 1), "1");
    restart();
    // The date has no kWeekEpoch in it: 1000 at the start and 60 added give kThisWeek + 1060. The
    // time call below returns the whole clock.
    expected[0].update({{"p1", 1}, {"date", kThisWeek + 1060}});
    EXPECT_EQ(matches(ann), expected);
    EXPECT_EQ(json::parse(call("get_time.php"))["data"][0]["id"], now.load());
}

TEST_F(Tournament, TheFirstResultStands) {
    play(ann, bob, 30, 20);
    const json finished = matches(ann);
    now += kWeekLength;
    // Repeated, changed and empty results are all confirmed, yet points, acceptance and date stay,
    // even a week later.
    EXPECT_EQ(upload(bob, 1, 2, 20), "1");
    EXPECT_EQ(upload(bob, 1, 2, 99), "1");
    EXPECT_EQ(upload(bob, 1, 2, 0, 0), "1");
    EXPECT_EQ(upload(ann, 1, 1, 0), "1");
    EXPECT_EQ(matches(ann), finished);
}

TEST_F(Tournament, ResultsSentAtTheSameMomentAreBothKept) {
    for (int round = 0; round < 10; ++round) {
        const int match = newMatch(ann, bob);
        auto other = std::async(std::launch::async, [&] { return upload(ann, match, 1, 7); });
        EXPECT_EQ(upload(bob, match, 2, 9), "1");
        EXPECT_EQ(other.get(), "1");
    }
    // Bob's 9 beats 7 in each round, so ten wins mean that no upload was lost.
    EXPECT_EQ(friends(bob)["data"][0]["v"], 10);
}

TEST_F(Tournament, ARepeatedChallengeMakesOneMatchWhileItIsOpen) {
    std::vector<std::future<std::string>> copies;
    for (int copy = 0; copy < 8; ++copy) {
        // The copies race, so looking for an open match and adding one must act as a single step.
        copies.push_back(std::async(std::launch::async, [&] { return challenge(ann, bob); }));
    }
    for (auto& copy : copies) EXPECT_EQ(copy.get(), "1");
    ASSERT_EQ(matches(bob).size(), 1u);

    EXPECT_EQ(challenge(ann, bob, 16), "1");
    EXPECT_EQ(challenge(bob, ann), "1");
    EXPECT_EQ(matches(bob).size(), 3u) << "another theme, or the other way round";

    upload(bob, 1, 2, 0);
    EXPECT_EQ(challenge(ann, bob), "1");
    EXPECT_EQ(matches(bob).size(), 4u) << "once accepted, the next is a new match";
}

TEST_F(Tournament, CountsThisWeeksFinishedMatchesAndNamesLastWeeksLeader) {
    play(ann, bob, 30, 20);
    play(cy, ann, 5, 5);
    play(bob, ann, 9, 8);
    upload(cy, newMatch(ann, cy), 2, 50);
    // The unknown id 404 is left out, and the rest keep the order asked for. Ann's three games are
    // a win, a draw and a loss; the draw counts in g alone, and her unfinished match with Cy not
    // at all.
    EXPECT_EQ(friends(bob, "404," + bob.id + "," + ann.id + ","),
              json({{"last", json::array()},
                    {"data",
                     {{{"id", bob.id}, {"name", "Bob"}, {"g", 2}, {"v", 1}, {"p", 1}},
                      {{"id", ann.id}, {"name", "Ann de Lée"}, {"g", 3}, {"v", 1}, {"p", 1}}}}}));

    // The clock stands exactly on the boundary, and the date must still lie past it, so that the
    // match falls in the new week.
    now = kWeekEpoch + kThisWeek + kWeekLength;
    play(cy, bob, 2, 1);
    EXPECT_GT(matches(cy).back()["date"], kThisWeek + kWeekLength);
    const json all = friends(ann, cy.id + "," + bob.id + ",");
    EXPECT_EQ(all["data"][0], json({{"id", cy.id}, {"name", "Cy"}, {"g", 1}, {"v", 1}, {"p", 0}}));
    EXPECT_EQ(all["data"][2]["g"], 0);
    // Ann leads with 4 points from her win, draw and loss; Bob has only a win and a loss. The week
    // is named by its start in sett.
    EXPECT_EQ(
        all["last"],
        json::array({{{"id", ann.id}, {"name", "Ann de Lée"}, {"punti", 4}, {"sett", kThisWeek}}}));
    // The leader is chosen among the ids in the request, so without Ann it is Bob.
    EXPECT_EQ(friends(bob, cy.id + ",")["last"][0]["id"], bob.id);

    // Now the week before has no finished match, and nobody leads.
    now += 2 * kWeekLength;
    EXPECT_EQ(friends(ann, cy.id + "," + bob.id + ",")["last"], json::array());
}

TEST_F(Tournament, ATiedWeekHasOneWinnerWhoeverAsks) {
    play(ann, bob, 5, 5);
    now += kWeekLength;
    ASSERT_EQ(friends(ann, bob.id + ",")["last"].size(), 1u);
    // The two requests list the ids in opposite orders, so neither order nor asker may break the
    // tie.
    EXPECT_EQ(friends(ann, bob.id + ",")["last"], friends(bob, ann.id + ",")["last"]);
}

TEST_F(Tournament, TheLargestFriendsListAGameSendsIsAnswered) {
    // Players who registered with the longest ids that a game accepts.
    std::string ids;
    {
        SQLite::Database db((folder / "server.db").string(), SQLite::OPEN_READWRITE);
        SQLite::Transaction transaction(db);
        for (int i = 0; i < 1000; ++i) {
            const std::string id = fmt::format("{:064}", i);
            db.exec("INSERT INTO players (id, name) VALUES ('" + id + "', 'P')");
            ids += id + ",";
        }
        transaction.commit();
    }
    // The list has about 65,000 characters, 1000 ids of 64 with a comma each, and Ann makes the
    // count 1001.
    const json reply = friends(ann, ids);
    ASSERT_EQ(reply["data"].size(), 1001u);
    EXPECT_EQ(reply["data"][999]["id"], fmt::format("{:064}", 999));
}

TEST_F(Tournament, RequestsForAnotherPlayerAreRefusedAndChangeNothing) {
    newMatch(ann, bob);
    const Account eve = join("Eve");
    Account loggedOut = join("Dan");
    send("POST", "/graph/logout", loggedOut.token);
    const Account nobody{.id = ann.id};
    const std::string sync = "sincronizza_partita.php?partita=1&punti=9999999&date=0&acc=1&post=";
    // Taken after the logins and the logout, which may write rows themselves.
    const std::string before = rows();
    const std::string notHis = "refused: not your login";
    const std::string noLogin = "refused: bad token";
    const struct {
        std::string request;
        Account sender;
        std::string reply;
    } forgeries[] = {
        {"register_user.php?id=" + ann.id + "&name=Eve", eve, notHis},
        {"register_user.php?id=" + ann.id + "&name=Eve", nobody, noLogin},
        {"register_user.php?id=" + loggedOut.id + "&name=Eve", loggedOut, noLogin},
        {"sfida_gioc.php?id=" + ann.id + "&id2=" + bob.id + "&tema=1", eve, notHis},
        {"sfida_gioc.php?id=" + ann.id + "&id2=" + bob.id + "&tema=1", nobody, noLogin},
        {sync + "2", eve, "refused: not your side"},
        {sync + "1", eve, "refused: not your side"},
        {sync + "1", bob, "refused: not your side"},
        {sync + "2", ann, "refused: not your side"},
        {sync + "2", nobody, noLogin},
        {sync + "2", {.token = hashOf(bob.token)}, noLogin},
        {"get_partite.php?id=" + ann.id, eve, notHis},
        {"fennimax_get_friends.php?ids=" + eve.id + "," + ann.id, eve, notHis},
        {"fennimax_get_friends.php?ids=" + ann.id, nobody, noLogin},
    };
    for (const auto& [request, sender, reply] : forgeries) {
        EXPECT_EQ(call(request, sender), reply) << request;
    }
    EXPECT_EQ(rows(), before);
    // The match is still open to the player it belongs to.
    EXPECT_EQ(upload(bob, 1, 2, 10), "1");
}

TEST_F(Tournament, BadRequestsAreRefusedAndChangeNothing) {
    newMatch(ann, bob);
    const std::string before = rows();
    const std::string me = "id=" + ann.id;
    const std::string sync = "sincronizza_partita.php?";
    // Sent with Ann's live token. A side other than 1 or 2 is refused, a repeated id2 is not
    // settled by picking one, and the twenty-digit score is too large for 64 bits.
    for (const std::string& request : std::vector<std::string>{
             "register_user.php?" + me,
             "register_user.php?" + me + "&name=---",
             "register_user.php?" + me + "&name=a%00b",
             "register_user.php?" + me + "&name=%FF",
             "register_user.php?" + me + "&name=" + std::string(500, 'x'),
             "register_user.php?" + me + "&name=Di&tipo=3",
             "register_user.php?id=..%2F4&name=Di",
             "sfida_gioc.php?" + me + "&id2=" + ann.id + "&tema=1",
             "sfida_gioc.php?" + me + "&id2=404&tema=1",
             "sfida_gioc.php?" + me + "&id2=" + bob.id + "&tema=0",
             "sfida_gioc.php?" + me + "&id2=" + bob.id + "&tema=25",
             "sfida_gioc.php?" + me + "&id2=" + bob.id + "&id2=" + cy.id + "&tema=1",
             "sfida_gioc.php?id=1%27%20OR%20%271&id2=" + bob.id + "&tema=1",
             sync + "partita=2&punti=5&post=1&date=5&acc=1",
             sync + "partita=1&punti=-5&post=1&date=5&acc=1",
             sync + "partita=1&punti=5.5&post=1&date=5&acc=1",
             sync + "partita=1&punti=99999999999999999999&post=1&date=5&acc=1",
             sync + "partita=1&punti=5&post=3&date=5&acc=1",
             sync + "partita=1&punti=5&post=1&date=x&acc=1",
             sync + "partita=1&punti=5&post=1&date=5&acc=2",
             sync + "partita=1&punti=5&post=1&date=5",
             "get_partite.php?id=404",
             "fennimax_get_friends.php",
         }) {
        EXPECT_THAT(call(request, ann), StartsWith("refused")) << request;
    }
    EXPECT_EQ(send("GET", "/zentorra/sfida_gioc.php?id=1&id2=2&tema=1").status, 405);
    EXPECT_EQ(send("POST", "/zentorra/" + std::string(7000, 'x')).status, 404);
    EXPECT_EQ(rows(), before);
}

TEST_F(Tournament, AResultThatCannotBeStoredIsNotConfirmed) {
    newMatch(ann, bob);
    // From here each update of a match fails in the database, so the server must not answer the
    // upload with 1.
    SQLite::Database((folder / "server.db").string(), SQLite::OPEN_READWRITE)
        .exec(
            "CREATE TRIGGER broken BEFORE UPDATE ON matches BEGIN SELECT raise(FAIL, 'full'); END");
    EXPECT_NE(upload(bob, 1, 2, 41), "1");
    EXPECT_EQ(matches(ann)[0]["p2"], 0);
}

}  // namespace
}  // namespace server
