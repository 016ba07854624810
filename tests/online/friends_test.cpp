/*
 * Syncs friends in two steps, first the social network's list and then the game server's figures
 * for those ids, and checks what is stored, downloaded and told to the scene. Each step is
 * answered or failed by hand, in that order, because the second request is built from the first
 * answer.
 */
#include "tests/online/scripted_game.hpp"

namespace online {
namespace {

struct FriendsSync : testing::Test, ScriptedGame {
    FriendsSync() { enterHub(); }

    void listNoFriends() { answer("me/friends", dataOf({})); }
};

TEST_F(FriendsSync, StoresTheServersFiguresAndDownloadsOnlyChangedPictures) {
    syncFriends();
    answer("me/friends", dataOf({profile("3", "Cy", "http://s/new.jpg"), profile("2"), profile("4"),
                                 profile("5"), profile("6", "Eve", "file:///etc/passwd")}));
    const std::string reply =
        dataOf({report("3"), report("2", "Renamed", 2), report("4"), report("6"), report("1")},
               R"(,"last":[{"id":"2","name":"Bob","punti":6,"sett":604800}])");
    // The ids keep the order of the friends list, with the player's own 1 added at the end.
    EXPECT_EQ(answer("get_friends", reply),
              "POST http://s/zentorra/fennimax_get_friends.php?ids=3,2,4,5,6,1");
    EXPECT_EQ(look(), "synced;");
    EXPECT_EQ(files()["amici.json"], reply);
    EXPECT_EQ(db.get_user("2")->punti, 6);
    // Friend 5 was asked for but is not in the reply, so no row is stored.
    EXPECT_EQ(db.get_user("5"), std::nullopt);
    EXPECT_THAT(db.get_last_win(), ElementsAre(data::LastWin{"2", "Bob", 6, 604800}));

    // Friend 6 has a file address for a picture, and it is not fetched.
    EXPECT_THAT(open(), ElementsAre("DOWNLOAD http://s/new.jpg", "DOWNLOAD http://s/4.jpg"));
    fail("new.jpg");
    answer("4.jpg", "picture");
    // After the failed download the row does not take the new picture's address.
    EXPECT_EQ(db.get_user("3")->foto, "http://s/3.jpg");
    EXPECT_EQ(db.get_user("4")->foto, "http://s/4.jpg");
}

TEST_F(FriendsSync, FailuresRaiseTheirAlertsAndRunNoContinuation) {
    syncFriends();
    fail("me/friends");
    EXPECT_EQ(look(), "Error 2: Internet connection Error;");

    // Silences the alert for the first step. It stays off below, where a failure of the server's
    // step is still told.
    online.facebook.allert_on = false;
    syncFriends();
    fail("me/friends");
    EXPECT_EQ(look(), "");

    syncFriends();
    listNoFriends();
    fail("get_friends");
    EXPECT_EQ(look(), "Error: Internet connection Error;");
}

TEST_F(FriendsSync, TheLastContinuationRunsOnceAndMayLeaveASuccessor) {
    online.syncFriends(*scene, [&] { shown += "replaced;"; });
    // Replaces the continuation above before any answer comes, so "replaced;" is never shown. It
    // then asks for a sync itself, which runs in the next round and leaves nothing for the third.
    online.syncFriends(*scene, [&] {
        shown += "first;";
        syncFriends();
    });
    for (const char* expected : {"first;", "synced;", ""}) {
        listNoFriends();
        answer("get_friends", dataOf({}));
        EXPECT_EQ(look(), expected);
    }

    syncFriends();
    leaveScene();
    // The answers arrive after the scene has gone: its continuation is dropped, but the figures
    // are still stored.
    listNoFriends();
    answer("get_friends", dataOf({report("9")}));
    EXPECT_EQ(look(), "");
    EXPECT_TRUE(db.get_user("9"));
}

}  // namespace
}  // namespace online
