/*
 * Plays a second account through the online client of a session of its own. The constructor logs
 * in and throws unless that worked; only then does the upload loop start. Each turn first fetches
 * friends and matches, since the choices are made from the local database, then plays, sends
 * challenges, posts a level result and waits for the upload.
 */
#include "monkey/rival.hpp"

#include <stdexcept>

namespace monkey {

using namespace std::chrono_literals;

Rival::Rival(const playtest::Options& options, const std::string& name) : session_(options) {
    session_.enter("menu");
    online::Online& online = session_.game().online;
    online.login(session_.runtime().stage(), {.sbloccaTorneo = [] {}});
    if (session_.dialog()) session_.answer(name);
    awaitAnswers();
    if (!online.facebook.my_login) throw std::runtime_error(name + " cannot log in");
    online.startUploadLoop();
}

void Rival::takeTurn(Dice& dice) {
    catchUp();
    playMatches(dice);
    game::Game& game = session_.game();
    for (const data::User& user : game.db.get_users()) {
        if (user.id == game.db.get_me()->id || dice.oneIn(2)) continue;
        const int tema = dice.pick(game.db.get_temi()).num;
        game.online.sendChallenge(session_.runtime().stage(), user.id, tema, [] {});
    }
    game.online.postLevel(game.db.get_livello(data::kFirstLevel)->file, dice.between(0, 900), 1);
    // Long enough for the upload loop.
    session_.wait(10s);
    awaitAnswers();
}

void Rival::awaitAnswers() {
    // Waits first, since an answer may open a dialog; the dialogs are then closed with their first
    // button until none is left.
    session_.wait(300ms);
    while (session_.dialog()) session_.answer(session_.dialog()->buttons.front());
}

void Rival::catchUp() {
    auto& visit = session_.runtime().stage().add<engine::Group>();
    session_.game().online.syncFriends(visit, [] {});
    session_.game().online.pollMatches(visit, [](int /*badge*/) {});
    // The answers should arrive before the group that the calls were given is removed.
    awaitAnswers();
    visit.remove();
}

void Rival::playMatches(Dice& dice) {
    game::Game& game = session_.game();
    const std::string me = game.db.get_me()->id;
    for (const data::Partita& match : game.db.get_partite()) {
        const bool invited = match.g2 == me;
        if ((invited ? match.p2 : match.p1) > 0 || dice.oneIn(3)) continue;
        if (!match.acc) {
            // Accepting is all that this turn does for the match; a score can follow in a later
            // one.
            if (invited) static_cast<void>(game.db.acceptMatch(match.id));
            continue;
        }
        const int score = dice.oneIn(2) ? 0 : dice.between(0, 500);
        game.online.finishMatch(match.id, invited ? data::Side::Second : data::Side::First, score);
    }
}

}  // namespace monkey
