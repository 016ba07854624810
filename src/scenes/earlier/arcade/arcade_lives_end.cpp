/*
 * Ends the game once and leads the player out. fineGame() stores the result, builds the panel and
 * stops play; after the whistle's pulses the panel expands, and a beaten record first goes through
 * fineGame2() with its badge. Both branches finish in offerWayOut(), which brings in the menu and
 * retry buttons and listens to them.
 */
#include <chrono>

#include "play/countdown.hpp"
#include "play/press.hpp"
#include "scenes/earlier/arcade/arcade_lives.hpp"

namespace scenes {
namespace {

using namespace kit;

int daysSinceEpoch(std::int64_t seconds) {
    // Whole days, the remainder dropped: 172,799 seconds give 1 and 172,800 give 2.
    return static_cast<int>(seconds / 86400);
}

}  // namespace

void ArcadeLivesGame::fineGame() {
    // Later calls return here, so a game is stored once and gets one panel.
    if (std::exchange(over_, true)) return;
    storeGame();
    // record_ was read when the scene was built, so the panel shows the best from before this game
    // even when this one beats it.
    ArcadeEndPanel& panel = add<ArcadeEndPanel>(
        "Arcade Level", ArcadeEndPanel::Figures{record_, counters_.goals, counters_.points});
    panel.setPosition(_W / 2, _H / 2);
    fineGroup_ = panel;

    runtime().physics().stop();
    listeners_.cancel();
    board().hud.liberaSchermo();
    play::pulseFinalWhistle(board().fischio, sounds_, channels_.finalWhistle, [this] {
        if (!fineGroup_) return;
        fineGroup_->expand([this] {
            // Still the old best, although storeGame() has already run; equalling it does not
            // count as a new record.
            if (counters_.points > record_) {
                fineGame2();
            } else {
                offerWayOut();
            }
        });
    });
}

void ArcadeLivesGame::storeGame() {
    const data::HistoryRow row{.day = daysSinceEpoch(game.loading.tempoRim),
                               .level_type = 1,
                               .points = counters_.points,
                               .goals = counters_.goals,
                               .posts = counters_.posts,
                               .error_posts = counters_.errorPosts};
    const data::GameEnd end{
        .total = data::TotalRow::Arcade, .goals = counters_.goals, .history = row};
    if (!game.db.storeGameEnd(end)) game.alertNotSaved();
}

void ArcadeLivesGame::fineGame2() {
    ArcadeEndPanel& panel = *fineGroup_;
    Node& badge = panel.rec_ok.node;
    badge.setScale(4);
    tween(badge).to({.x = panel.rec_ok.dest.x,
                     .y = panel.rec_ok.dest.y,
                     .scale = 1,
                     .rotation = 20,
                     .alpha = 1},
                    6000ms, outQuad);
    // Waits out the badge's 6 s flight, then gives the panel a 100 ms knock, so the buttons start
    // to come in after 6.1 s.
    tween(panel).wait(6000ms).to({.scale = 0.9}, 50ms).to({.scale = 1}, 50ms).then([this] {
        offerWayOut();
    });
}

void ArcadeLivesGame::offerWayOut() {
    // fineSbloc() can lead here as well, and a second pass would listen to each button twice.
    if (std::exchange(wayOutOffered_, true)) return;
    ArcadeEndPanel& panel = *fineGroup_;
    for (play::Destination* button : {&panel.menu, &panel.retry}) {
        tween(button->node)
            .to({.x = button->dest.x, .y = button->dest.y, .alpha = 1}, 200ms)
            .then([this, button] {
                // The scene may have begun to leave during the 200 ms slide; a button that has
                // landed by then must not start listening.
                if (exit_.leaving()) return;
                const std::string target =
                    button == &fineGroup_->menu ? "menu" : "level_arcade_retry";
                endButtons_.push_back(play::pressToAct(*tracker_, button->node, [this, target] {
                    play::cancelAll(endButtons_);
                    cambiaScena(target);
                }));
            });
    }
}

}  // namespace scenes
