/*
 * Tests the /graph/ requests of a real server: logins, profiles, friends, pictures and level
 * results. The fixture starts the server before Ann and Bob log in as members, and the tests then
 * act through their tokens. The helper that returns JSON drops the status, so refusals are checked
 * through send or post.
 */
#include "server/secrets.hpp"
#include "tests/server/server_fixture.hpp"

namespace server {
namespace {

using testing::HasSubstr;
using testing::Not;

class Graph : public ServerFixture {
protected:
    // The name goes into the target as it stands, so it must already be percent-encoded, as in
    // Ann%20Lee.
    std::string logIn(const std::string& secret, const std::string& name) {
        const auto reply = send("POST", "/graph/login?name=" + name, secret);
        return json::parse(reply.body)["access_token"];
    }

    json get(const std::string& path, const std::string& token) {
        return json::parse(send("GET", "/graph/" + path, token).body);
    }

    int post(const std::string& action, const std::string& token) {
        return send("POST", "/graph/me/fennimax_kq:" + action, token).status;
    }

    // Cuts the server's address off the absolute URL, because send puts it in front again.
    std::string picture(const json& profile) {
        const std::string url = profile["picture"]["data"]["url"];
        EXPECT_THAT(url, testing::StartsWith(running->address()));
        return send("GET", url.substr(running->address().size())).body;
    }

    // Members are initialised in this order, so the secret must come before the login that uses
    // it.
    std::string annSecret = randomSecret();
    std::string ann = logIn(annSecret, "Ann%20Lee");
    std::string bob = logIn(std::string(64, 'b'), "Bob");
};

TEST_F(Graph, AnAccountBelongsToItsSecretOfWhichOnlyAHashIsKept) {
    const json before = get("me", ann);
    EXPECT_EQ(before["name"], "Ann Lee");
    restart();
    EXPECT_EQ(get("me", ann)["id"], before["id"]) << "a running game outlives a server restart";
    // The same secret finds the account again, while the same name with a new secret makes another
    // one.
    EXPECT_EQ(get("me", logIn(annSecret, "Ann%20Lee"))["id"], before["id"]);
    EXPECT_NE(get("me", logIn(randomSecret(), "Ann%20Lee"))["id"], before["id"]);
    EXPECT_THAT(databaseBytes(), Not(HasSubstr(annSecret)));
    // Here bob is his access token, not his name.
    EXPECT_THAT(databaseBytes(), Not(HasSubstr(bob)));
    EXPECT_EQ(send("POST", "/graph/login?name=Cy", "short").status, 400);
}

TEST_F(Graph, EveryRequestChecksItsToken) {
    const std::string bobsLevels =
        get("me", bob)["id"].get<std::string>() + "/fennimax_kq:complete";
    EXPECT_EQ(send("POST", "/graph/logout", ann).status, 200);
    // Taken after the logout, so that only the refused requests could change the rows.
    const std::string before = rows();
    // No token, one that has been logged out, a login secret in a token's place, and the hash of a
    // token that still works.
    for (const std::string& token : {std::string(), ann, annSecret, hashOf(bob)}) {
        for (const std::string& path : {std::string("me"), std::string("me/friends"), bobsLevels}) {
            EXPECT_EQ(send("GET", "/graph/" + path + "?level=1", token).status, 401) << path;
        }
        const std::string complete = "/graph/me/fennimax_kq:complete?points=1&stars=1&level=1";
        EXPECT_EQ(send("POST", complete, token).status, 401);
    }
    EXPECT_EQ(rows(), before);
}

TEST_F(Graph, FriendsAreEveryoneElseEachWithAPictureOfHisOwn) {
    join("Cy");
    const json friends = get("me/friends", ann)["data"];
    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(friends[0], get("me", bob));
    EXPECT_EQ(friends[1]["name"], "Cy");

    const std::string jpeg = picture(friends[0]);
    EXPECT_TRUE(jpeg.starts_with("\xFF\xD8") && jpeg.ends_with("\xFF\xD9"));
    EXPECT_TRUE(jpeg == picture(friends[0]));
    EXPECT_TRUE(jpeg != picture(friends[1]));
    EXPECT_EQ(send("GET", "/pictures/../server.db").status, 404);
}

TEST_F(Graph, FriendsReadAPlayersBestResultOfALevel) {
    EXPECT_EQ(post("complete?points=300&stars=1&c=0&level=55", ann), 200);
    // Points and stars are kept at their best separately: 300 with 1 star and 120 with 2 make 300
    // and 2.
    EXPECT_EQ(post("complete?points=120&stars=2&c=0&level=55", ann), 200);
    EXPECT_EQ(post("complete?points=999&stars=3&c=0&level=56", ann), 200);
    // Four stars are refused, so these 999 points must not appear below.
    EXPECT_EQ(post("complete?points=999&stars=4&c=0&level=55", ann), 400);

    const std::string id = get("me", ann)["id"];
    const json actions = get(id + "/fennimax_kq:complete?level=55", bob)["data"];
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0]["from"], json({{"id", id}, {"name", "Ann Lee"}}));
    EXPECT_EQ(actions[0]["data"], R"({"level":{"id":"55"},"points":300,"stars":2})"_json);
    EXPECT_EQ(get(id + "/fennimax_kq:complete?level=57", bob)["data"], json::array());

    EXPECT_EQ(post("won_against?profile=" + id + "&p_i=3&p_ii=9&c=0", bob), 200);
    EXPECT_EQ(post("won_against?profile=404&p_i=3&p_ii=9&c=0", bob), 400);
    EXPECT_EQ(post("win?points=3&c=0&tournament=9", bob), 200);
}

}  // namespace
}  // namespace server
