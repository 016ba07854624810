#include "scenes/earlier/arcade/arcade_lives.hpp"

namespace scenes {
namespace {

using namespace kit;

void goAway(Node& button, Vec2 dest, Vec2 away) {
    const Vec2 place = dest + away;
    tween(button).to({.x = place.x, .y = place.y, .alpha = 0}, 100ms);
}

}  // namespace

void ArcadeLivesGame::pausaGame(bool withPanel) {
    if (over_ || exit_.leaving()) return;
    runtime().physics().pause();
    parts().hud.liberaSchermo();
    detachPlay();
    if (withPanel) openPausePanel();
}

void ArcadeLivesGame::fineSbloc() {
    if (exit_.leaving()) return;
    if (!fineBandTran) {
        tween(parts().pauseGroup.background1).to({.alpha = 0.2}, 200ms);
        openPausePanel();
        return;
    }
    if (!fineGroup_) return;
    Node& band = fineGroup_->background3;
    tween(band).to({.x = band.x() - 100}, 150ms);
    offerWayOut();
}

void ArcadeLivesGame::openPausePanel() {
    tween(parts().pauseGroup.background).to({.alpha = 0.8}, 300ms);
    if (toggles_) {
        for (auto [toggle, dest] : {std::pair{&toggles_->sound(), toggles_->soundPlace()},
                                    std::pair{&toggles_->music(), toggles_->musicPlace()}}) {
            tween(*toggle).to({.x = dest.x, .y = dest.y, .alpha = 1}, 200ms);
        }
    }
    parts().pauseGroup.bringButtonsIn().then([this] {
        if (exit_.leaving()) return;
        play::cancelAll(panelButtons_);
        for (play::Destination* button :
             {&parts().pauseGroup.menu, &parts().pauseGroup.retry, &parts().pauseGroup.resume}) {
            panelButtons_.push_back(play::pressToAct(
                *tracker_, button->node, [this, button] { pressPanelButton(*button); }));
        }
        if (toggles_) toggles_->listen();
    });
}

void ArcadeLivesGame::pressPanelButton(play::Destination& button) {
    // One press decides; the others are out of use at once.
    play::cancelAll(panelButtons_);
    tween(button.node).to({.scale = 1}, 100ms).then([this, &button] {
        if (&button == &parts().pauseGroup.resume) {
            resumeGame();
        } else {
            cambiaScena(&button == &parts().pauseGroup.menu ? "menu" : "level_arcade_retry");
        }
    });
}

void ArcadeLivesGame::resumeGame() {
    play::cancelAll(panelButtons_);
    if (toggles_) {
        toggles_->stopListening();
        goAway(toggles_->sound(), toggles_->soundPlace(), {-100, -100});
        goAway(toggles_->music(), toggles_->musicPlace(), {100, -100});
    }
    tween(parts().pauseGroup.background).to({.alpha = 0}, 200ms);
    // The veil that an unlock screen's close leaves would stay over play.
    tween(parts().pauseGroup.background1).to({.alpha = 0}, 100ms);
    parts().pauseGroup.sendButtonsAway();
    if (counters_.livesLost >= rules_.lives) {
        // A goal settled during the pause has cost the last life.
        fineGame();
        return;
    }
    parts().hud.occupaSchermo();
    runtime().physics().start();
    attachPlay();
    listenToPauseButton();
}

void ArcadeLivesGame::listenToPauseButton() {
    pauseButton_ = play::pressToAct(*tracker_, parts().hud.pausa, [this] {
        play::pulse(parts().hud.pausa);
        pausaGame(true);
    });
}

void ArcadeLivesGame::cambiaScena(const std::string& target) {
    if (!exit_.leave(target)) return;
    detachPlay();
    play::cancelAll(panelButtons_);
    if (toggles_) toggles_->stopListening();
    tracker_->stop();
    trail_->stop();
}

}  // namespace scenes
