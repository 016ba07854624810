#include "engine/runtime.hpp"
#include "scenes/earlier/arcade/level_arcade_older.hpp"

namespace scenes {

using namespace kit;

UnlockSetup LevelArcadeOlder::unlockLook(Group& topLayer, float backRestY) {
    return {.db = game.db,
            .topLayer = topLayer,
            .explosion = sounds_.file("explosion"),
            .backSize = 60,
            .backRestY = backRestY,
            .closeSlide = 1,
            .fireworks = [this](const Burst& burst) { stars_.burst(burst); }};
}

void LevelArcadeOlder::controlloSblocchi() {
    unlocks_.next();
}

void LevelArcadeOlder::campoSbloccato(int field) {
    unlocks_.show({Unlock::Kind::Field, field});
}

void LevelArcadeOlder::strisceSbloccato(int album) {
    unlocks_.show({Unlock::Kind::StripeAlbum, album});
}

void LevelArcadeOlder::ballSbloccato(int album) {
    unlocks_.show({Unlock::Kind::BallAlbum, album});
}

void LevelArcadeOlder::fineSbloc() {
    // No game of this scene ends in an unlock, so the pause panel always comes back; its end
    // panel waits unseen on the screen and is left as it is.
    flow_.openPanel(0.2F);
}

}  // namespace scenes
