/*
 * Carries matches between the database, the game server and the social network. Polling merges the
 * server's matches into the database and refreshes the badge, while a separate loop sends local
 * results until the server confirms them. A finished match is stored first, then announced if won,
 * then uploaded. Points travel as the score plus 1, so that 0 can stand for a side that has not
 * played.
 */
#include <cstdio>
#include <utility>

#include <fmt/core.h>

#include "data/database.hpp"
#include "engine/runtime.hpp"
#include "engine/services/native.hpp"
#include "engine/url.hpp"
#include "online/online.hpp"
#include "online/replies.hpp"

namespace online {
namespace {

using namespace std::chrono_literals;
using engine::HttpMethod;

constexpr auto kFirstPoll = 200ms;
constexpr auto kPollPeriod = 10s;
constexpr auto kUploadPeriod = 10s;

}  // namespace

// An unreadable answer never reaches `onTime`, but the busy state ends either way.
void Online::fetchTime(const engine::Lifetime& clock, std::function<void(std::int64_t)> onTime) {
    server_.getTime([this, onTime = clock.guard(std::move(onTime))](const Answer& answer) mutable {
        if (const auto time = readTime(answer.text)) onTime(*time);
        setBusy(false);
    });
}

void Online::sendChallenge(const engine::Lifetime& hub, const std::string& friendId, int tema,
                           std::function<void()> onSent) {
    const auto me = db_.get_me();
    if (!me) return;
    setBusy(true);
    server_.challenge(me->id, friendId, tema,
                      [this, onSent = hub.guard(std::move(onSent))](const Answer& answer) mutable {
                          setBusy(false);
                          answer.confirms() ? onSent() : alertServerFailure(answer);
                      });
}

// Both timers are set on `list`, and `onMerged` is guarded by it. The merge itself is not tied to
// the list, so an answer still updates the database and the badge without it.
void Online::pollMatches(engine::Owner& list, std::function<void(int)> onMerged) {
    const auto me = db_.get_me();
    if (!me) return;
    const GameServer::OnAnswer merge =
        [this, id = me->id,
         onMerged = list.guard(std::move(onMerged))](const Answer& answer) mutable {
            if (mergeMatches(id, answer.text)) onMerged(updateAppBadge());
        };
    const auto poll = run_.guard([this, id = me->id, merge] {
        // Checked at each poll rather than once, so polling takes effect as soon as players have
        // been stored.
        if (!db_.get_users().empty()) server_.getMatches(id, merge);
    });
    list.after(kFirstPoll, poll);
    list.every(kPollPeriod, poll);
}

bool Online::mergeMatches(const std::string& me, const std::string& reply) {
    auto matches = readMatches(reply);
    if (!matches) return false;
    keepReply(documents_.matches(), reply);

    // Other people's matches would count as the player's draws.
    std::erase_if(*matches, [&](const data::Partita& match) { return !data::sideOf(match, me); });
    // An absent result means that the merge failed, while an empty list is a success with nothing
    // to announce.
    const auto won = db_.mergeMatches(*matches);
    if (!won) return false;
    for (const data::Partita& match : *won) postWonAgainst(match, me);
    return true;
}

int Online::challengeBadge() const {
    const auto me = db_.get_me();
    return me ? data::challengeBadge(db_.get_partite(), me->id) : 0;
}

int Online::updateAppBadge() {
    const int badge = challengeBadge();
    runtime_.native().setBadgeNumber(badge);
    return badge;
}

void Online::startUploadLoop() {
    // The flag is set by the first call, so later calls cannot start a second loop.
    if (std::exchange(fatto_sinc, true)) return;
    sincP();
    run_.every(kUploadPeriod, [this] { sincP(); });
}

void Online::sincP() {
    const auto me = db_.get_me();
    if (!me || facebook.sincronizza_band) return;
    for (const data::Partita& match : db_.get_partite()) {
        // Unconfirmed results are picked up again at each pass, so the server may receive the same
        // one more than once.
        if (!match.caricato) upload(data::uploadOf(match, me->id));
    }
}

void Online::upload(const data::MatchUpload& result) {
    // The callback holds its own copy, so what gets marked is exactly what was sent, even if the
    // match has changed since.
    server_.uploadMatch(result, [this, result](const Answer& answer) {
        // Whatever is left unmarked is simply sent again.
        if (answer.confirms()) static_cast<void>(db_.markUploaded(result));
    });
}

bool Online::finishMatch(std::int64_t partita, data::Side side, int score) {
    const bool stored = db_.storeMatchResult(partita, side, score);
    if (!stored) runtime_.native().alert("Error", "The result could not be saved on this device");

    // Read back after storing, because whether the player has won depends on both sides' points.
    const auto match = db_.get_partita(partita);
    const auto me = db_.get_me();
    if (stored && match && me && data::hasWon(*match, me->id)) postWonAgainst(*match, me->id);

    // Sent even when it was not stored: the server may still keep it.
    upload({.partita = partita, .punti = score + 1, .post = side, .acc = true});
    return stored;
}

// Undoes the plus 1 of the stored points: p1 = 8 and p2 = 5 are posted as 7 and 4. The order
// follows g1 and g2, not winner and loser.
void Online::postWonAgainst(const data::Partita& match, const std::string& me) {
    const std::string& opponent = match.g1 == me ? match.g2 : match.g1;
    runtime_.socialNetwork().request(
        {fmt::format("me/fennimax_kq:won_against?profile={}&p_i={}&p_ii={}&c=0",
                     engine::percentEncode(opponent), match.p1 - 1, match.p2 - 1),
         HttpMethod::Post});
}

void Online::postTournamentWin(int points) {
    runtime_.socialNetwork().request({fmt::format("me/fennimax_kq:win?points={}&c=0", points),
                                      HttpMethod::Post,
                                      {{"tournament", settings_.tournamentId}}});
}

}  // namespace online
