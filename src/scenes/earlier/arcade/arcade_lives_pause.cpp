#include "scenes/earlier/arcade/arcade_lives.hpp"

namespace scenes {

using namespace kit;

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
    pauseMenu_->open(
        [this](play::Destination& button) {
            if (&button == &parts().pauseGroup.resume) {
                resumeGame();
            } else {
                cambiaScena(&button == &parts().pauseGroup.menu ? "menu" : "level_arcade_retry");
            }
        },
        [this] { return exit_.leaving(); });
}

void ArcadeLivesGame::resumeGame() {
    pauseMenu_->close();
    tween(parts().pauseGroup.background).to({.alpha = 0}, 200ms);
    // The veil that an unlock screen's close leaves would stay over play.
    tween(parts().pauseGroup.background1).to({.alpha = 0}, 100ms);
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
    pauseMenu_->stopListening();
    play::cancelAll(endButtons_);
    tracker_->stop();
    trail_->stop();
}

}  // namespace scenes
