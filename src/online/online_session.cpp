/*
 * Follows a login from the social network to a usable profile. A session event supplies the token,
 * the token allows the profile to be requested, and the profile is registered with the game server
 * and stored. `screen_` holds the callbacks of the scene that asked, and its `attesaLogin` flag
 * tells an automatic login, which fails without an alert, from one the player started.
 */
#include <cstdio>
#include <utility>

#include "data/database.hpp"
#include "engine/runtime.hpp"
#include "engine/services/native.hpp"
#include "online/online.hpp"
#include "online/protocol.hpp"
#include "online/replies.hpp"

namespace online {

void Online::login(const engine::Lifetime& scene, LoginScreen screen) {
    screen_ = {.attesaLogin = screen.attesaLogin,
               .mostraTasti = scene.guard(std::move(screen.mostraTasti)),
               .sbloccaTorneo = scene.guard(std::move(screen.sbloccaTorneo))};
    // An automatic login runs without the busy state; it begins later, if the session opens.
    if (!screen_.attesaLogin) setBusy(true);
    runtime_.socialNetwork().login(
        settings_.appId, {"publish_actions"},
        run_.guard([this](const engine::SocialEvent& event) { ascoltaFacebook(event); }));
}

void Online::logout() {
    runtime_.socialNetwork().logout();
}

void Online::onLogout(const engine::Lifetime& page, std::function<void()> dimControl) {
    my_log_out = page.guard(std::move(dimControl));
}

void Online::sessionChanged(const engine::SessionEvent& event) {
    using enum engine::SessionEvent::Kind;
    // Login is the one event with a request to follow, so the other kinds end the busy state.
    setBusy(event.kind == LoggedIn);
    switch (event.kind) {
        case LoggedIn:
            my_token = event.token;
            // The server gets the token before the profile is requested, since the profile's
            // arrival leads to a registration there.
            server_.setLogin(event.token);
            requestProfiles(kMePath);
            break;
        case Failed:
            // Without a word the tap on the login cover would seem to have done nothing.
            if (!giveUpAutomaticLogin() && facebook.allert_on) {
                runtime_.native().alert("Error", kNoConnection);
            }
            break;
        case Cancelled: giveUpAutomaticLogin(); break;
        case LoggedOut:
            if (!db_.storeLogout()) std::fputs("The logout could not be saved\n", stderr);
            facebook.my_login = false;
            my_token.clear();
            server_.setLogin({});
            if (my_log_out) my_log_out();
            break;
    }
}

// Clears the flag as it reads it, so the buttons are shown once per attempt. The result tells the
// caller whether the failure has been dealt with and needs no alert.
bool Online::giveUpAutomaticLogin() {
    if (!std::exchange(screen_.attesaLogin, false)) return false;
    screen_.mostraTasti();
    return true;
}

void Online::profileArrived(const Profile& profile) {
    const bool known = db_.get_me().has_value();
    setBusy(!known);
    // A player already in the database is let in at once and the registration's answer is ignored.
    // A new one has to wait until the server confirms him.
    if (known) {
        loginFatto(profile);
        registraUtente(profile, [](const Answer&) {});
        return;
    }
    registraUtente(profile, [this, profile](const Answer& answer) {
        setBusy(false);
        if (answer.confirms()) return loginFatto(profile);
        if (giveUpAutomaticLogin()) return;
        if (answer.arrived) runtime_.native().alert("Error 3", kNoConnection);
    });
}

void Online::registraUtente(const Profile& profile, GameServer::OnAnswer onAnswer) {
    server_.registerUser(profile.id, profile.name, push, db_.language(), std::move(onAnswer));
}

void Online::loginFatto(const Profile& profile) {
    const bool stored = db_.storeLogin(profile.id, profile.name);
    const auto me = db_.get_me();
    // A failed write is tolerated when an earlier profile is still there to play with.
    if (!stored && !me) {
        // The tournament cannot open without a profile.
        giveUpAutomaticLogin();
        runtime_.native().alert("Error", "Your profile could not be saved");
        return;
    }
    facebook.my_login = true;
    // From here on a late failure must not bring the login buttons back.
    screen_.attesaLogin = false;
    screen_.sbloccaTorneo();

    if (me && profile.picture && me->foto != profile.picture) {
        downloadPhoto(me->id, *profile.picture,
                      [this, url = *profile.picture] { return db_.setProfilePhoto(url); });
    }
}

}  // namespace online
