#include "play/ball_contacts.hpp"
#include "play/countdown.hpp"
#include "play/effects.hpp"
#include "scenes/earlier/arcade/arcade_lives.hpp"

namespace scenes {

using namespace kit;

void ArcadeLivesGame::start() {
    if (std::exchange(started_, true)) return;
    text_->remove();
    play::pictureCountDown(*this, sounds_, channels_.startWhistle, [this] {
        if (over_ || exit_.leaving()) return;
        runtime().physics().start();
        parts().hud.occupaSchermo();
    });
}

void ArcadeLivesGame::attachPlay() {
    // The pause panel can also open over a game that was not paused; one set of listeners plays.
    detachPlay();
    frame_ = onFrame([this](Frame) { step(); });
    kick_ = parts().inPlay.circle.onTouch([this](const Touch& touch) { touchBall(touch); });
    contacts_ = play::routeContacts(
        *this, parts().inPlay.ball,
        {.sensor = [this](const Contact& contact) { crossLine(contact); },
         .prerete = [this](const Contact& contact) { shakeNet(contact.velocity.x); },
         .ground = [this] { sounds_.playFile(parts().campo.sound, channels_.pitch); },
         .traversa = [this] { hitCrossbar(); }});
}

void ArcadeLivesGame::detachPlay() {
    frame_.cancel();
    kick_.cancel();
    contacts_.cancel();
    pauseButton_.cancel();
}

void ArcadeLivesGame::touchBall(const Touch& touch) {
    if (!touch.moved() || !parts().inPlay.kickable()) return;
    parts().inPlay.kick(tracker_->velocityTo(touch), trail_->point());

    play::hitMark(parts().strGroup, touch.position, trail_->angle());
    sounds_.play("rimbalzo_terra", channels_.kick);
}

void ArcadeLivesGame::step() {
    if (!runtime().physics().running()) {
        parts().inPlay.follow();
        return;
    }
    flyBall();
    // A goal is settled before its ball can be given out again.
    if (settling_.active() || !play::isOut(parts().inPlay.ball.position(), runtime().screen()))
        return;
    ballLeft();
}

void ArcadeLivesGame::ballLeft() {
    if (play::leavingCosts(parts().inPlay.ball)) loseLife();
    if (counters_.livesLost < rules_.lives) {
        creaPalla();
    } else {
        fineGame();
    }
}

void ArcadeLivesGame::hitCrossbar() {
    Ball& ball = parts().inPlay.ball;
    sounds_.play("rimbalzo_traversa", channels_.crossbar);
    ++(ball.band_err ? counters_.errorPosts : counters_.posts);
    parts().inPlay.showRing();
}

void ArcadeLivesGame::crossLine(const Contact& contact) {
    sounds_.play("fischio", channels_.goal);
    parts().inPlay.ball.sensor_band = true;
    const play::Crossing crossing{contact.position, contact.velocity};
    settling_ = parts().inPlay.afterThisBall(300ms, [this, crossing] { countGoal(crossing); });
}

void ArcadeLivesGame::countGoal(const play::Crossing& crossing) {
    Ball& ball = parts().inPlay.ball;
    parts().inPlay.sink();
    ball.bandRete = true;
    if (ball.band_err) {
        loseLife();
        return;
    }
    const int points = play::arcadePoints(crossing, ball, _H);
    play::floatPoints(*this, points, crossing.position);
    counters_.points += points;
    ++counters_.goals;
    parts().scoreGroup.setGoals(counters_.goals);
    parts().scoreGroup.setPunti(counters_.points);
    parts().scoreGroup.setRec(record_);
    if (counters_.goals % rules_.lifeBackEvery == 0 && counters_.livesLost > 0) {
        parts().errGroup.setError(--counters_.livesLost);
    }
}

void ArcadeLivesGame::loseLife() {
    if (counters_.livesLost < rules_.lives) parts().errGroup.setError(++counters_.livesLost);
}

void ArcadeLivesGame::creaPalla() {
    const bool errorBall = counters_.goals % errorBallPeriod_ == 0 && !lastWasError_;
    lastWasError_ = errorBall;
    parts().inPlay.serve(play::arcadeServe(runtime().random(), _W), errorBall);
}

}  // namespace scenes
