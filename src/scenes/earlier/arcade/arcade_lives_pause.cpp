#include "scenes/earlier/arcade/arcade_lives.hpp"

namespace scenes {
namespace {

using namespace kit;

void comeIn(play::Destination& button, Millis time) {
    tween(button.node).to({.x = button.dest.x, .y = button.dest.y, .alpha = 1}, time);
}

void goAway(Node& button, Vec2 dest, Vec2 away) {
    const Vec2 place = dest + away;
    tween(button).to({.x = place.x, .y = place.y, .alpha = 0}, 100ms);
}

void goAway(play::Destination& button, Vec2 away) {
    goAway(button.node, button.dest, away);
}

}  // namespace

void ArcadeLivesGame::pausaGame() {
    if (over_ || exit_.leaving()) return;
    runtime().physics().pause();
    parts().hud.liberaSchermo();
    detachPlay();
    openPausePanel();
}

void ArcadeLivesGame::openPausePanel() {
    tween(parts().pauseGroup.background).to({.alpha = 0.8}, 300ms);
    if (toggles_) {
        for (auto [toggle, dest] : {std::pair{&toggles_->sound(), toggles_->soundPlace()},
                                    std::pair{&toggles_->music(), toggles_->musicPlace()}}) {
            tween(*toggle).to({.x = dest.x, .y = dest.y, .alpha = 1}, 200ms);
        }
    }
    comeIn(parts().pauseGroup.menu, 200ms);
    comeIn(parts().pauseGroup.retry, 200ms);
    tween(parts().pauseGroup.resume.node)
        .to({.x = parts().pauseGroup.resume.dest.x,
             .y = parts().pauseGroup.resume.dest.y,
             .alpha = 1},
            200ms)
        .then([this] {
            if (exit_.leaving()) return;
            for (play::Destination* button : {&parts().pauseGroup.menu, &parts().pauseGroup.retry,
                                              &parts().pauseGroup.resume}) {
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
    goAway(parts().pauseGroup.menu, {0, -100});
    goAway(parts().pauseGroup.retry, {-250, 150});
    goAway(parts().pauseGroup.resume, {250, 0});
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
        pausaGame();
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
