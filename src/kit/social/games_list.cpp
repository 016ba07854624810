/*
 * Shows the weekly winner, the requests and the matches from the database, and rebuilds the list
 * after each poll. aggiornaDati() places the three sections in turn between beginRows() and
 * endRows(). Requests and matches move their surviving rows from the old map to the new one, and
 * what remains in the old map is removed. Accepting a request or playing a match ends in play(),
 * which fills in `loading` and then tells the listener.
 */
#include "kit/social/games_list.hpp"

#include "engine/runtime.hpp"
#include "kit/social/weekly_prize.hpp"
#include "online/standings.hpp"

namespace kit {

GamesList::GamesList(Group& parent, Scene& scene, Slider& slider, float minimumHeight,
                     Listeners listeners)
    : SocialList(parent, scene, slider, minimumHeight),
      listeners_(std::move(listeners)),
      text_(creaText(*this, texts_.no_partite, 14)),
      car_(at(createImage(*this, "caricamento.png", 70, 70), rowWidth_ / 2,
              minimumHeight / 2 - 40)) {
    shrinkToWidth(text_, rowWidth_ - 20);
    at(text_, rowWidth_ / 2, 0).setTop(car_->box().bottom);
    scene.game.loading.rot.emplace_back(*car_);
    // Stored matches are shown at once, without waiting for the first poll.
    aggiornaDati();
    scene.game.online.pollMatches(*this, [this](int badge) {
        listeners_.onBadge(badge);
        aggiornaDati();
    });
}

void GamesList::aggiornaDati() {
    const game::Game& game = scene_.game;
    const auto users = weekPlayers(game);
    const auto stored = game.db.get_partite();
    text_.setAlpha(stored.empty() ? 1 : 0);
    // The picture goes for good once there is a match, while the text comes back if the list is
    // empty again.
    if (car_ && !stored.empty()) car_->remove();

    const online::GamesList rows = online::gamesList(stored, me_, game.loading.tempoRim);
    beginRows();
    showWinner(users);
    showRequests(rows.requests, users);
    showMatches(rows.matches, users);
    endRows();
}

void GamesList::showWinner(std::span<const data::User> users) {
    const auto winners = scene_.game.db.get_last_win();
    // Also null when the winner is not among the known players, in which case an existing row is
    // taken away.
    const data::User* user = winners.empty() ? nullptr : findPlayer(users, winners.back().id_f);
    if (!user) {
        if (winner_) winner_->remove();
        return;
    }
    const bool prizeWaits = user->id == me_ && !winners.back().prize;
    if (winner_) {
        winner_->aggiornaDati(*user, prizeWaits);
    } else {
        winner_ =
            creaRowVincitore(*this, scene_.game, rowWidth_, texts_.last_week, *user, prizeWaits);
    }
    // Placed anew even when the row was kept, so that its action carries the current points.
    place(*winner_, [this, points = winners.back().punti] { collectPrize(points); });
}

void GamesList::showRequests(std::span<const data::Partita> requests,
                             std::span<const data::User> users) {
    auto old = std::exchange(requests_, {});
    for (const data::Partita& match : requests) {
        const data::User* challenger = findPlayer(users, match.g1);
        // Skipped before the old row is extracted, so a row whose challenger is no longer known is
        // removed below.
        if (!challenger) continue;
        // The match is copied, because the span's data goes away when aggiornaDati() returns.
        const auto action = [this, match] { accept(match); };
        RequestRow*& row = requests_[match.id];
        if (const auto kept = old.extract(match.id)) {
            row = kept.mapped();
            row->aggiornaDati(*challenger);
            slideIntoPlace(*row, action);
        } else {
            row = &creaOggettoRichieste(*this, scene_.game, *challenger, rowWidth_, texts_);
            place(*row, action);
        }
    }
    for (const auto& [id, row] : old) row->remove();
}

void GamesList::showMatches(std::span<const data::Partita> matches,
                            std::span<const data::User> users) {
    const data::User me{.id = me_, .foto = scene_.game.db.get_me().value_or(data::Me{}).foto};
    auto old = std::exchange(matches_, {});
    for (const data::Partita& match : matches) {
        const auto side = data::sideOf(match, me_);
        const bool first = side == data::Side::First;
        const data::User* opponent = findPlayer(users, first ? match.g2 : match.g1);
        // `side` is empty when the player is in neither place, so this test has to come before it
        // is dereferenced.
        if (!side || !opponent) continue;
        // The players stay in the order of the match: if the player is the second, this holds the
        // opponent, himself and Side::Second.
        const MatchRow::Players players{first ? me : *opponent, first ? *opponent : me, *side};
        const auto action = [this, match, side] { play(match, *side); };
        MatchRow*& row = matches_[match.id];
        if (const auto kept = old.extract(match.id)) {
            row = kept.mapped();
            row->aggiornaDati(match, players);
            slideIntoPlace(*row, action);
        } else {
            row = &creaOggettoPartite(*this, scene_.game, match, players, rowWidth_, texts_);
            place(*row, action);
        }
    }
    for (const auto& [id, row] : old) row->remove();
}

// Starts from where the row is seen now, even in mid-slide. The running tween is cancelled first,
// or it would go on moving the row away from its new place. A row at 120 on its way to 60 that now
// belongs at 200 slides from 120 to 200.
void GamesList::slideIntoPlace(SocialRow& row, std::function<void()> action) {
    const float ly = row.y();
    runtime().tweens().cancel(row);
    place(row, std::move(action));
    const float y = row.y();
    if (y == ly) return;
    row.setY(ly);
    tween(row).to({.y = y}, 200ms, outQuad);
}

void GamesList::accept(const data::Partita& match) {
    // The match is opened only if the acceptance was stored. Whoever accepts plays as the second
    // side.
    if (scene_.game.db.acceptMatch(match.id)) {
        play(match, data::Side::Second);
    } else {
        scene_.game.alertNotSaved();
        scene_.levelT = Layer::Screen;
    }
}

void GamesList::play(const data::Partita& match, data::Side side) {
    game::Loading& loading = scene_.game.loading;
    loading.tema = match.tema;
    loading.id_partita = match.id;
    loading.me = side;
    // Called last, since the listener leaves for the match that `loading` names.
    listeners_.onPlay();
}

void GamesList::collectPrize(int points) {
    if (collectWeeklyPrize(scene_, points, texts_) && winner_) winner_->removeButton();
}

GamesList& creaPartite(Slider& slider, Scene& scene, float minimumHeight,
                       GamesList::Listeners listeners) {
    return slider.sl.add<GamesList>(scene, slider, minimumHeight, std::move(listeners));
}

}  // namespace kit
