/*
 * Plays the social script against a scripted server and reads back the alerts it shows, the
 * requests it opens and the answers it passes to its listener. A call made without a token first
 * goes through a login, and one made with a token has it checked by a request to graph/me; the
 * call itself runs after that. Alerts queue up, so a test must close them in order to reach the
 * next step: next closes one, closeUntil stops at a given one, and look closes and returns them
 * all.
 */
#include "online/face.hpp"

#include "tests/online/scripted_game.hpp"

namespace online {
namespace {

using testing::HasSubstr;
using testing::Not;

const std::string kToken(64, 'a');

/// The script as a scene would load it, on the desktop's network. The player logs in as Ann.
struct FaceCalls : testing::Test, ScriptedGame {
    /// The alert that is showing, which this closes with its first button.
    std::string next() {
        const engine::Dialog* dialog = native.dialogs().current();
        if (!dialog) return "none";
        const std::string shown = dialog->title + ": " + dialog->message;
        // The default answer presses the first button, which in the mail and feed dialogs means
        // not sending.
        native.dialogs().answer({});
        return shown;
    }

    /// Closes the alerts up to the one that starts so; false if none does.
    bool closeUntil(const std::string& start) {
        while (const engine::Dialog* dialog = native.dialogs().current()) {
            // Leaves the dialog it found open, so the test can answer it with a button of its own
            // choice.
            if ((dialog->title + ": " + dialog->message).starts_with(start)) return true;
            native.dialogs().answer({});
        }
        return false;
    }

    /// From the script's first call to its listener's login.
    void logInFirst() {
        ASSERT_EQ(next(), "Error: Got no access token: nil");
        // With no token yet the script asks for a name, and the login request goes out after it is
        // typed.
        typeName("Ann");
        answer("login", R"({"access_token":")" + kToken + "\"}");
        ASSERT_EQ(next(), "session: ciao");
    }

    // Gives "none" when there is no file, so a missing file shows up as a plain mismatch.
    std::string answerFile() { return engine::readFile(face.answerFile()).value_or("none"); }

    Face face{runtime, {.appId = "app", .temporaryFolder = device.documents}};
    std::vector<std::string> answers;
    const Face::OnAnswer keep = [this](const std::string& answer) { answers.push_back(answer); };
};

TEST_F(FaceCalls, GetFriendsActsOnceOnTheConfirmedLoginAndMailsTheAnswer) {
    // Only noted for now: the friends request goes out after the login is confirmed.
    face.FaceGetFriends(keep);
    logInFirst();
    // The commas and spaces in the list of fields are percent-encoded, as %2C and %20.
    EXPECT_THAT(open(),
                ElementsAre("GET http://s/graph/me/friends?fields=id%2C%20name%2C%20installed"));
    const std::string friends = dataOf({profile("2")});
    answer("me/friends", friends);
    EXPECT_EQ(look(),
              "request: ciao;Request: Giusto987654321;Request: Giusto1111;Request: Giusto;"
              "Mail: To: \nSubject: My High Score\n\nI scored over 9000!!! Can you do better?\n\n"
              "Attached: images.json;");
    EXPECT_THAT(answers, ElementsAre(friends));
    EXPECT_EQ(answerFile(), friends);
    // look closed the mail with its first button, so nothing was sent and no outbox folder was
    // made.
    EXPECT_FALSE(std::filesystem::exists(device.documents / "outbox"));

    // A later login checks the token, and does not ask again.
    face.login("app", {}, {});
    answer("graph/me", profile("1"));
    EXPECT_EQ(look(), "Error: Not Error;session: ciao;Error: Done;");
    EXPECT_THAT(open(), IsEmpty());
}

TEST_F(FaceCalls, AFailedOrCancelledLoginDoesNothingForTheCall) {
    std::vector<std::string> results;
    // This call stays pending through the two failed logins below and runs after the third,
    // without being made again.
    face.FaceInviteFriends({{"message", "Play!"}},
                           [&](const std::string& r) { results.push_back(r); });
    ASSERT_EQ(next(), "Error: Got no access token: nil");
    ASSERT_TRUE(closeUntil("Login"));
    native.dialogs().answer({});  // Cancel
    EXPECT_EQ(look(), "session: ciao;");

    face.login("app", {}, {});
    ASSERT_EQ(next(), "Error: Got no access token: nil");
    typeName("Ann");
    // An answer without a token counts as a failed login, just as the cancelled dialog did.
    answer("login", "{}");
    EXPECT_EQ(look(), "session: ciao;");
    EXPECT_THAT(results, IsEmpty());

    face.login("app", {}, {});
    ASSERT_EQ(next(), "Error: Got no access token: nil");
    answer("login", R"({"access_token":")" + kToken + "\"}");
    EXPECT_EQ(next(), "session: ciao");
    EXPECT_THAT(next(), HasSubstr("Invite friends: Play!"));
    EXPECT_EQ(next(), "dialog: ciao");
    // One entry shows that neither failed login had told the listener anything.
    EXPECT_THAT(results, ElementsAre("success"));
}

TEST_F(FaceCalls, APostedFeedIsNotifiedAndACancelledOneIsNot) {
    std::vector<std::string> notes;
    // Has a notification callback, which the fixture's own face lacks.
    Face notifying{runtime,
                   {.appId = "app",
                    .temporaryFolder = device.documents,
                    .newNotification = [&](const std::string& text) { notes.push_back(text); }}};
    // Posts first and cancels second. The first round has to log in, while the second finds the
    // token and only has it checked.
    for (const std::size_t button : {1U, 0U}) {
        notifying.FacePublishFeed({{"name", "Fennimax"}, {"message", "A goal"}});
        if (button == 1) {
            logInFirst();
        } else {
            answer("graph/me", profile("1"));
            ASSERT_TRUE(closeUntil("Post to your feed"));
        }
        ASSERT_TRUE(closeUntil("Post to your feed: Fennimax\nA goal"));
        native.dialogs().answer({.button = button});
        if (button == 1) {
            EXPECT_THAT(answer("me/feed", R"({"id":"1_5"})"), HasSubstr("message=A%20goal"));
        }
        EXPECT_THAT(look(), HasSubstr("dialog: ciao;"));
    }
    // Two feeds were opened but one note was heard, so the cancelled one told nothing.
    EXPECT_THAT(notes, ElementsAre("Message posted"));
}

TEST_F(FaceCalls, APhotoAndASignOnPassTheirAnswersOn) {
    face.FacePublishPhoto({{"message", "Look"}});
    logInFirst();
    answer("POST http://s/graph/me/photos?message=Look", R"({"id":"7"})");
    ASSERT_TRUE(closeUntil("Mail: "));
    // Button 1 really sends the mail, which puts a file in the outbox with the server's answer in
    // it.
    native.dialogs().answer({.button = 1});  // Send
    EXPECT_THAT(engine::readFile(device.documents / "outbox" / "1.txt").value_or(""),
                AllOf(HasSubstr("Subject: My High Score"), HasSubstr(R"({"id":"7"})")));
    // The photo call was given no listener, so its answer shows only in the mail.
    EXPECT_THAT(answers, IsEmpty());

    face.FaceSingleSignon(keep);
    answer("graph/me", profile("1"));
    EXPECT_EQ(look(), "Error: Not Error;session: ciao;Error: Done;");
    // A sign-on makes two requests: the token check first, then this one for the user's own
    // fields, whose answer reaches the listener.
    answer("graph/me?fields=id%2Cusername%2Cname", profile("1", "Ann"));
    EXPECT_THAT(look(), HasSubstr("Request: Giusto;"));
    EXPECT_THAT(answers, ElementsAre(profile("1", "Ann")));
}

TEST_F(FaceCalls, FailuresClearTheCallAndARejectedTokenLogsInAfresh) {
    face.FaceGetFriends(keep);
    logInFirst();
    // A body that is not JSON ends in "Failed", while a request that fails outright ends in
    // "Failed2" further down. Neither reaches the listener.
    answer("me/friends", "<html>");
    EXPECT_THAT(look(), HasSubstr("Request: Giusto;Request: Failed;"));

    // The failed call has been cleared, so a new one can start. The token survived, and only the
    // check comes before the request.
    face.FaceGetFriends(keep);
    answer("graph/me", profile("1"));
    look();
    fail("me/friends");
    EXPECT_EQ(look(), "request: ciao;Request: Giusto987654321;Request: Failed2;");
    EXPECT_THAT(answers, IsEmpty());

    // The error is printed for diagnosis, so the output is captured to make sure that the token
    // itself is not in it.
    testing::internal::CaptureStderr();
    face.login("app", {}, {});
    answer("graph/me", R"({"error":{"type":"OAuthException"}})", 401);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_THAT(printed, AllOf(HasSubstr("facebook.login"), HasSubstr("OAuthException"),
                               Not(HasSubstr(kToken))));
    EXPECT_EQ(next(), "Error: Not Error");
    EXPECT_EQ(next(), "Error: OAuthException");
    // A rejected token leads to a new login request once the alerts are closed, with no name typed
    // again.
    EXPECT_THAT(open(), Contains(HasSubstr("POST http://s/graph/login")));

    face.FaceLogout();
    face.FaceGetFriends(keep);
    // The logout dropped the token, so the next call starts from the login again.
    EXPECT_THAT(look(), HasSubstr("Error: Got no access token: nil;"));
}

TEST_F(FaceCalls, InASimulatorNothingLogsIn) {
    Face simulated{runtime,
                   {.appId = "app", .temporaryFolder = device.documents, .simulator = true}};
    // With the simulator flag set, both calls end without an alert or a request.
    simulated.FaceGetFriends(keep);
    simulated.FacePublishFeed({});
    EXPECT_EQ(look(), "");
    EXPECT_THAT(open(), IsEmpty());
}

}  // namespace
}  // namespace online
