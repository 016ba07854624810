/*
 * Covers login from the first tap to the stored profile, logout, and the ways a login can fail.
 * The steps are fixed: a token, the profile, then the registration. A first login stores the
 * profile and unlocks the tournament after the registration is confirmed, while a returning player
 * is let in as soon as the profile arrives. Failures are told apart by who began the login: a tap
 * gets an alert, an automatic login just shows "locked;".
 */
#include "tests/online/scripted_game.hpp"

namespace online {
namespace {

TEST(Session, TheFirstLoginWaitsForTheRegistration) {
    ScriptedGame game;
    // These values hold characters that would break the query if sent as they are. In the expected
    // line a space becomes `---`, while `/` and `&` become %2F and %26.
    game.online.push = {.token = "t/k n", .device = "d&1", .t_device = 2};
    ASSERT_TRUE(game.db.setLanguage(data::Language::French));
    game.openSession();
    EXPECT_EQ(game.answer("me?", profile("1", "Ann de Lée&x=1")),
              "GET http://s/graph/me?fields=id%2C%20name%2C%20picture");
    EXPECT_TRUE(game.native.activityShown());
    // Nothing may be stored yet, or a refused registration would leave a half-finished login
    // behind.
    EXPECT_FALSE(game.online.facebook.my_login || game.db.get_me());

    EXPECT_EQ(game.answer("register_user", "1"),
              "POST http://s/zentorra/register_user.php?id=1&name=Ann---de---L%C3%A9e%26x%3D1"
              "&device=d%261&token=t%2Fk---n&tipo=2&lingua=4");
    EXPECT_EQ(game.look(), "unlocked;");
    EXPECT_FALSE(game.native.activityShown());
    EXPECT_TRUE(game.online.facebook.my_login && game.db.faceLogin().done);
    // The picture's address is stored once its file has arrived, so a stored address implies a
    // picture on disk.
    EXPECT_EQ(game.db.get_me()->foto, std::nullopt);

    game.answer("DOWNLOAD", "picture");
    EXPECT_EQ(game.db.get_me()->foto, "http://s/1.jpg");
    EXPECT_EQ(game.files()["1.jpg"], "picture");
}

TEST(Session, ALogoutIsReportedAndALaterLoginDoesNotWaitForTheRegistration) {
    ScriptedGame game;
    game.enterHub();
    game.online.onLogout(*game.scene, [&] { game.shown += "dimmed;"; });
    game.online.logout();
    // The logout is reported a moment later, not from within the call.
    game.wait(20ms);
    EXPECT_EQ(game.look(), "dimmed;");
    EXPECT_FALSE(game.online.facebook.my_login || game.db.faceLogin().done);
    // This also proves that the server was told, since failing a request that was not made throws.
    game.fail("logout");

    game.openSession();
    game.answer("me?", profile("1", "Renamed"));
    EXPECT_EQ(game.look(), "unlocked;");
    // The stored profile wins over the one just fetched; the new name goes to the server alone.
    EXPECT_EQ(game.db.get_me()->name, "Someone");
    EXPECT_THAT(game.open(),
                ElementsAre("POST http://s/zentorra/register_user.php?id=1&name=Renamed"));
    // A refusal that would stop a first login passes without an alert here.
    game.answer("register_user", "0");
    EXPECT_EQ(game.look(), "");
}

TEST(Session, ALoginCompletesAfterItsSceneHasGone) {
    ScriptedGame game;
    game.openSession(true);
    // With its scene gone the login has nobody to tell, but it must still be stored.
    game.leaveScene();
    game.answer("me?", profile("1"));
    game.answer("register_user", "1");
    EXPECT_EQ(game.look(), "");
    EXPECT_TRUE(game.online.facebook.my_login && game.db.get_me());
}

// The cases are lambdas without captures, which is what lets them convert to the plain function
// pointer. An empty alert means that a tapped login fails in silence.
struct FailedLogin {
    const char* name;
    void (*happen)(ScriptedGame&, bool automatic);
    std::string alertWhenTapped;
};

void reachRegistration(ScriptedGame& game, bool automatic) {
    game.openSession(automatic);
    game.answer("me?", profile("1"));
}

TEST(Session, AFailedLoginBringsTheWaitingButtonsInOrRaisesItsAlert) {
    const std::string noConnection = "Error: Internet connection Error;";
    const std::string error2 = "Error 2: Internet connection Error;";
    const FailedLogin cases[] = {
        {"cancelled",
         [](auto& game, bool automatic) {
             game.startLogin(automatic);
             game.native.dialogs().answer({.button = 0});
         }},
        {"a token that would break a header",
         [](auto& game, bool automatic) {
             game.startLogin(automatic);
             game.typeName("Ann");
             // The raw string keeps `\r\n` as JSON escapes. Once parsed they are real line breaks,
             // which would end the Authorization header early and begin another.
             game.answer("login", R"({"access_token":"a\r\nX: y"})");
         },
         noConnection},
        {"the server is down",
         [](auto& game, bool automatic) {
             game.startLogin(automatic);
             game.typeName("Ann");
             game.fail("login");
         },
         noConnection},
        {"no profile",
         [](auto& game, bool automatic) {
             game.openSession(automatic);
             // The profile itself is sound, so the status alone must stop the login.
             game.answer("me?", profile("1"), 401);
         },
         error2},
        {"a profile with a path for an id",
         [](auto& game, bool automatic) {
             game.openSession(automatic);
             game.answer("me?", profile("../1"));
         },
         error2},
        {"registration refused",
         [](auto& game, bool automatic) {
             reachRegistration(game, automatic);
             // The confirmation is exactly "1"; even a trailing line break makes it a refusal.
             game.answer("register_user", "1\n");
         },
         "Error 3: Internet connection Error;"},
        {"registration lost",
         [](auto& game, bool automatic) {
             reachRegistration(game, automatic);
             game.fail("register_user");
         }},
    };
    for (const FailedLogin& failure : cases) {
        // Each case runs in a new game, so no failure can lean on what an earlier one left behind.
        for (const bool automatic : {false, true}) {
            SCOPED_TRACE(failure.name);
            ScriptedGame game;
            failure.happen(game, automatic);
            EXPECT_EQ(game.look(), automatic ? "locked;" : failure.alertWhenTapped);
            EXPECT_FALSE(game.native.activityShown());
            EXPECT_FALSE(game.online.facebook.my_login || game.db.faceLogin().done ||
                         game.db.get_me());
        }
    }
}

TEST(Session, TheTournamentStaysLockedWhenTheProfileCannotBeStored) {
    ScriptedGame game;
    // The server accepts the registration, but the profile's row cannot be written. Unlocking
    // anyway would leave a player in the tournament without a stored identity.
    game.breakWrites("INSERT ON mio_profilo");
    reachRegistration(game, false);
    game.answer("register_user", "1");
    EXPECT_EQ(game.look(), "Error: Your profile could not be saved;");
    EXPECT_FALSE(game.online.facebook.my_login);
}

}  // namespace
}  // namespace online
