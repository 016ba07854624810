/*
 * Checks that the server answers an older form of its requests: the friends call at the root path,
 * and graph replies in other shapes. Both tests use the plain fixture and log players in with
 * join.
 */
#include "tests/server/server_fixture.hpp"

namespace server {
namespace {

using testing::HasSubstr;

using OlderServer = ServerFixture;

TEST_F(OlderServer, AnswersTheFirstFriendsCallAtTheRootAsTodaysOne) {
    const Account ann = join("Ann");
    const Account bob = join("Bob");
    // Ann's id stands last because she is the one who asks; call sends the same query under
    // /zentorra/ for comparison.
    const std::string query = "fennimax_get_friends.php?ids=" + bob.id + "," + ann.id;
    const auto older = send("POST", "/" + query, ann.token);
    EXPECT_EQ(older.status, 200);
    EXPECT_EQ(older.body, call(query, ann));
    EXPECT_EQ(json::parse(older.body)["data"].size(), 2U);
    // One letter more makes another path, so the name is matched whole.
    EXPECT_EQ(send("POST", "/fennimax_get_friends.phpx?ids=" + ann.id, ann.token).status, 404);
    EXPECT_EQ(send("GET", "/" + query, ann.token).status, 405);
}

TEST_F(OlderServer, GivesTheGraphsOlderShapes) {
    const Account ann = join("Ann");
    join("Bob");
    const json profile = json::parse(send("GET", "/graph/me/profile", ann.token).body);
    EXPECT_EQ(profile["data"][0]["id"], ann.id);
    EXPECT_FALSE(profile.contains("paging"));
    const json friends = json::parse(send("GET", "/graph/me/friends", ann.token).body);
    EXPECT_THAT(friends["paging"]["next"].get<std::string>(), HasSubstr("friends"));

    for (const char* post : {"/graph/me/feed?message=hi", "/graph/me/photos?message=hi"}) {
        const json posted = json::parse(send("POST", post, ann.token).body);
        EXPECT_THAT(posted["id"].get<std::string>(), HasSubstr(ann.id + "_")) << post;
        EXPECT_EQ(send("POST", post).status, 401) << post;
    }
}

}  // namespace
}  // namespace server
