/*
 * Checks that damaged, mistyped or oversized replies leave the data folder and the alerts as they
 * should be. `spoiled` derives the bad replies from a good one, and `expectHarmless` sends each
 * through the same request and compares the folder with a single snapshot, so harm that builds up
 * over several replies shows too. The good reply goes last as the control: if it changed nothing
 * either, the earlier comparisons would prove nothing.
 */
#include <regex>

#include "tests/online/scripted_game.hpp"

namespace online {
namespace {

/// Ways to spoil a good reply; a wrong value goes into the last of its fields named `key`.
std::vector<std::string> spoiled(const std::string& good, const std::string& key) {
    // A parser that calls itself for each bracket would run out of stack at this depth.
    const std::string deep = std::string(500'000, '[') + std::string(500'000, ']');
    // The entry padded with 3 MiB of spaces is still valid JSON, so it has to be turned down for
    // its length alone.
    std::vector<std::string> replies = {
        "",
        "1",
        "null",
        "[]",
        "{}",
        "<html>",
        R"({"data":null})",
        R"({"data":{"0":{}}})",
        R"({"data":[1]})",
        R"({"data":[{}]})",
        good.substr(0, good.size() - 1),
        good + "x",
        good + std::string(3 << 20, ' '),
        deep,
        dataOf({deep}),
    };
    // The greedy `.*` runs to the last such field, so the entries before it stay sound. The group
    // is written `$01` below because `$1` followed by 1.5 would read as group 11.
    const std::regex field("(.*\"" + key + "\":)[0-9]+");
    for (const std::string value :
         {"\"3\"", "null", "true", "-1", "1.5", "1e300", "1e999", "[1]"}) {
        replies.push_back(std::regex_replace(good, field, "$01" + value));
    }
    return replies;
}

struct HostileReplies : testing::Test, ScriptedGame {
    HostileReplies() {
        enterHub();
        receiveMatches({match(1, "2", "1", 0, 0, 0)});
        leaveScene();
        look();
    }

    /// No spoiled reply changes anything, though the good one does.
    void expectHarmless(const std::function<void()>& ask, const std::string& part,
                        const std::string& good, const std::string& key,
                        const std::string& alert = "") {
        const auto before = files();
        for (const std::string& reply : spoiled(good, key)) {
            SCOPED_TRACE(reply.substr(0, 300));
            ask();
            answer(part, reply);
            EXPECT_EQ(look(), alert);
            EXPECT_TRUE(files() == before);
            EXPECT_FALSE(native.activityShown());
            // Follow-up requests are dropped, or the next answer could go to one left over from
            // this round.
            dropAll();
            leaveScene();
        }
        ask();
        answer(part, good);
        EXPECT_TRUE(look() != alert || files() != before);
    }
};

TEST_F(HostileReplies, ToTheFriendsRequest) {
    const auto ask = [&] {
        syncFriends();
        answer("me/friends", dataOf({profile("4")}));
    };
    const std::string alert = "Error: Can't access the server;";
    expectHarmless(ask, "get_friends", dataOf({report("4"), report("2", "Bob", 3)}), "v", alert);
    const std::string last = R"(,"last":[{"id":"1","name":"Ann","punti":3,"sett":0}])";
    expectHarmless(ask, "get_friends", dataOf({report("5")}, last), "sett", alert);

    // These are 4990 well-formed reports, ids 10 to 4999, where one friend was listed; the reply
    // is refused as a whole.
    std::vector<std::string> crowd;
    for (int id = 10; id < 5000; ++id) crowd.push_back(report(std::to_string(id)));
    const auto before = files();
    ask();
    answer("get_friends", dataOf(crowd));
    EXPECT_EQ(look(), alert);
    EXPECT_TRUE(files() == before);
}

TEST_F(HostileReplies, ToThePoll) {
    // When a wrong value goes into match 2, match 1 is still sound, yet its new score must not be
    // stored either: a reply is applied whole or not at all.
    expectHarmless([&] { pollMatches(); }, "get_partite",
                   dataOf({match(1, "2", "1", 9, 0, 1), match(2, "1", "3", 0, 0, 0)}), "p2");
}

TEST_F(HostileReplies, ToALevelsResults) {
    expectHarmless([&] { online.requestLevelResults("55"); }, "/2/",
                   dataOf({action("2", "55", 5, 1), action("2", "55", 9, 1)}), "points");
}

TEST_F(HostileReplies, ToTheTime) {
    const auto ask = [&] {
        // Turned on here so that the check after each reply proves that a bad one turns it off.
        native.setActivityIndicator(true);
        online.fetchTime(*scene, [&](std::int64_t) { shown += "time;"; });
    };
    expectHarmless(ask, "get_time", R"({"data":[{"id":1800000000}]})", "id");
}

TEST_F(HostileReplies, IdsThatCouldNameAnotherFileAreSkipped) {
    std::vector<std::string> profiles{profile("4")};
    std::vector<std::string> reports{report("4"), report("4")};
    std::vector<std::string> matches;
    // `5,6` would read as two ids in the `ids=` list, and `Partite` differs from the stored
    // partite.json only by case.
    for (const std::string& id :
         std::vector<std::string>{"", "..", "../x", "/tmp/x", "a\\\\b", "a.b", "amici", "Partite",
                                  "5\\u0000", "5,6", "5?x=1", std::string(300, '5')}) {
        profiles.push_back(profile(id, "X", "http://s/x"));
        reports.push_back(report(id));
        matches.push_back(match(2, id, "1", 0, 0, 0));
    }
    syncFriends();
    answer("me/friends", dataOf(profiles));
    const std::string last = R"(,"last":[{"id":"../x","name":"X","punti":3,"sett":0}])";
    EXPECT_THAT(answer("get_friends", dataOf(reports, last)), testing::EndsWith("ids=4,1"));
    EXPECT_THAT(open(), ElementsAre("DOWNLOAD http://s/4.jpg"));
    // These are 1, 2 and 3 from the set-up and the new 4, whose doubled report counts once.
    EXPECT_EQ(db.get_users().size(), 4u);
    EXPECT_THAT(db.get_last_win(), IsEmpty());

    receiveMatches(matches);
    EXPECT_EQ(db.get_partite().size(), 1u);
}

}  // namespace
}  // namespace online
