#include <future>

#include <SQLiteCpp/Database.h>

#include "tests/server/server_fixture.hpp"

namespace server {
namespace {

using std::to_string;

class Tournament : public ServerFixture {
protected:
    Tournament() {
        call("register_user.php?id=1&name=Ann---de---L%C3%A9e&device=d&token=t&tipo=2&lingua=3");
        call("register_user.php?id=2&name=Bob");
        call("register_user.php?id=3&name=Cy");
    }

    json matches(int id) {
        return json::parse(call("get_partite.php?id=" + to_string(id)))["data"];
    }
    json friends(const std::string& ids) {
        return json::parse(call("fennimax_get_friends.php?ids=" + ids));
    }

    int challenge(int from, int to) {
        EXPECT_EQ(
            call("sfida_gioc.php?id=" + to_string(from) + "&id2=" + to_string(to) + "&tema=15"),
            "1");
        return matches(from).back()["id"];
    }

    std::string upload(int match, int post, int punti, int acc = 1) {
        return call("sincronizza_partita.php?partita=" + to_string(match) +
                    "&punti=" + to_string(punti) + "&post=" + to_string(post) +
                    "&date=5&acc=" + to_string(acc));
    }

    void play(int g1, int g2, int p1, int p2) {
        const int match = challenge(g1, g2);
        upload(match, 2, p2);
        upload(match, 1, p1);
    }
};

TEST_F(Tournament, AMatchIsDatedByTheServerWhenBothHavePlayedAndSurvivesARestart) {
    challenge(1, 2);
    json expected = R"([{"id":1,"g1":"1","g2":"2","p1":0,"p2":0,"acc":0,"tema":15,"date":0}])"_json;
    EXPECT_EQ(matches(2), expected);
    EXPECT_EQ(matches(3), json::array());

    EXPECT_EQ(upload(1, 1, 0), "1");
    EXPECT_EQ(matches(2), expected) << "the challenger cannot accept for his friend";

    EXPECT_EQ(upload(1, 2, 0), "1");
    EXPECT_EQ(upload(1, 2, 41), "1");
    expected[0].update({{"acc", 1}, {"p2", 41}});
    EXPECT_EQ(matches(1), expected);

    now += 60;
    EXPECT_EQ(upload(1, 1, 1), "1");
    restart();
    expected[0].update({{"p1", 1}, {"date", kThisWeek + 1060}});
    EXPECT_EQ(matches(1), expected);
    EXPECT_EQ(json::parse(call("get_time.php"))["data"][0]["id"], now.load());
}

TEST_F(Tournament, TheFirstResultStands) {
    play(1, 2, 30, 20);
    const json finished = matches(1);
    now += kWeekLength;
    EXPECT_EQ(upload(1, 2, 20), "1");
    EXPECT_EQ(upload(1, 2, 99), "1");
    EXPECT_EQ(upload(1, 2, 0, 0), "1");
    EXPECT_EQ(upload(1, 1, 0), "1");
    EXPECT_EQ(matches(1), finished);
}

TEST_F(Tournament, ResultsSentAtTheSameMomentAreBothKept) {
    for (int round = 0; round < 10; ++round) {
        const int match = challenge(1, 2);
        auto other = std::async(std::launch::async, [&] { return upload(match, 1, 7); });
        EXPECT_EQ(upload(match, 2, 9), "1");
        EXPECT_EQ(other.get(), "1");
    }
    EXPECT_EQ(friends("2")["data"][0]["v"], 10);
}

TEST_F(Tournament, CountsThisWeeksFinishedMatchesAndNamesLastWeeksLeader) {
    play(1, 2, 30, 20);
    play(3, 1, 5, 5);
    play(2, 1, 9, 8);
    upload(challenge(1, 3), 2, 50);
    EXPECT_EQ(friends("2,404,2,1"), R"({"last":[], "data":[
        {"id":"2","name":"Bob","g":2,"v":1,"p":1},
        {"id":"1","name":"Ann de Lée","g":3,"v":1,"p":1}]})"_json);

    now = kWeekEpoch + kThisWeek + kWeekLength;
    play(3, 2, 2, 1);
    EXPECT_GT(matches(3).back()["date"], kThisWeek + kWeekLength);
    const json all = friends("3,2,1");
    EXPECT_EQ(all["data"][0], R"({"id":"3","name":"Cy","g":1,"v":1,"p":0})"_json);
    EXPECT_EQ(all["data"][2]["g"], 0);
    EXPECT_EQ(
        all["last"],
        json::array({{{"id", "1"}, {"name", "Ann de Lée"}, {"punti", 4}, {"sett", kThisWeek}}}));
    EXPECT_EQ(friends("3,2")["last"][0]["id"], "2");

    now += 2 * kWeekLength;
    EXPECT_EQ(friends("3,2,1")["last"], json::array());
}

TEST_F(Tournament, ATiedWeekHasOneWinnerWhoeverAsks) {
    play(1, 2, 5, 5);
    now += kWeekLength;
    ASSERT_EQ(friends("1,2")["last"].size(), 1u);
    EXPECT_EQ(friends("1,2")["last"], friends("2,1")["last"]);
}

TEST_F(Tournament, BadRequestsAreRefusedAndChangeNothing) {
    challenge(1, 2);
    const std::string before = databaseBytes();
    const std::string sync = "sincronizza_partita.php?";
    for (const std::string& request : std::vector<std::string>{
             "register_user.php?id=4",
             "register_user.php?id=4&name=---",
             "register_user.php?id=4&name=a%00b",
             "register_user.php?id=4&name=%FF",
             "register_user.php?id=4&name=" + std::string(500, 'x'),
             "register_user.php?id=4&name=Di&tipo=3",
             "register_user.php?id=..%2F4&name=Di",
             "sfida_gioc.php?id=1&id2=1&tema=1",
             "sfida_gioc.php?id=1&id2=404&tema=1",
             "sfida_gioc.php?id=404&id2=1&tema=1",
             "sfida_gioc.php?id=1&id2=2&tema=0",
             "sfida_gioc.php?id=1&id2=2&tema=25",
             "sfida_gioc.php?id=1&id2=2&id2=3&tema=1",
             "sfida_gioc.php?id=1%27%20OR%20%271&id2=2&tema=1",
             sync + "partita=2&punti=5&post=1&date=5&acc=1",
             sync + "partita=1&punti=-5&post=1&date=5&acc=1",
             sync + "partita=1&punti=5.5&post=1&date=5&acc=1",
             sync + "partita=1&punti=99999999999999999999&post=1&date=5&acc=1",
             sync + "partita=1&punti=5&post=3&date=5&acc=1",
             sync + "partita=1&punti=5&post=2&date=x&acc=1",
             sync + "partita=1&punti=5&post=2&date=5&acc=2",
             sync + "partita=1&punti=5&post=2&date=5",
             "get_partite.php?id=404",
             "fennimax_get_friends.php",
         }) {
        EXPECT_THAT(call(request), testing::StartsWith("refused")) << request;
    }
    EXPECT_EQ(send("GET", "/zentorra/sfida_gioc.php?id=1&id2=2&tema=1").status, 405);
    EXPECT_EQ(send("POST", "/zentorra/" + std::string(7000, 'x')).status, 404);
    EXPECT_TRUE(databaseBytes() == before);
}

TEST_F(Tournament, AResultThatCannotBeStoredIsNotConfirmed) {
    challenge(1, 2);
    SQLite::Database((folder / "server.db").string(), SQLite::OPEN_READWRITE)
        .exec(
            "CREATE TRIGGER broken BEFORE UPDATE ON matches BEGIN SELECT raise(FAIL, 'full'); END");
    EXPECT_NE(upload(1, 2, 41), "1");
    EXPECT_EQ(matches(1)[0]["p2"], 0);
}

}  // namespace
}  // namespace server
