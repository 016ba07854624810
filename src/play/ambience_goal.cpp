/*
 * Builds the goal of an ambience scene in two halves, so that the caller can make the ball between
 * them and have it drawn between the goal's layers. The front half keeps a reference to the back
 * one, which must outlive it, and plays both goal layers together when the net is hit.
 */
#include "play/ambience_goal.hpp"

#include "kit/arcade/net.hpp"
#include "play/ambience_pitch.hpp"
#include "play/goal_sensor.hpp"

namespace play {
namespace {

using namespace kit;

Image& fieldOf(Scene& scene, const data::Ambience& ambience, const AmbienceGoalLook& look) {
    if (look.ownField) return ambienceImage(scene, "campo", ambience.campo);
    return ambienceField(scene, ambience.campo, look.fieldAlpha);
}

Rect* linesOf(Scene& scene, const AmbienceGoalLook& look) {
    if (look.ownField) return nullptr;
    return &pitchLines(scene, look.lines);
}

}  // namespace

// The initialisers run in the order of the members' declaration, which is also the drawing order,
// so moving a member changes what covers what. On a 700 x 400 screen with the default sensor
// height, the goal line spans (600, 220) to (610, 310).
AmbienceGoalBack::AmbienceGoalBack(Scene& scene, const data::Ambience& ambience,
                                   const AmbienceGoalLook& look)
    : background(ambienceImage(scene, "background", ambience.background)),
      campo(fieldOf(scene, ambience, look)),
      linee_campo(linesOf(scene, look)),
      porta(scene.add<GoalLayer>("porta", ambience.porta, ambience.anim)),
      rect(goalLine(
          scene, {scene._W - scene._W / 7, scene._H / 2 + scene._H / 20,
                  scene._W - scene._W / 7 + 10, scene._H / 2 + scene._H / 20 + look.sensorHeight})),
      rete(creaRete(scene)),
      pre_rete(creaPreRete(scene)),
      netPlays(ambience.anim == 1) {
    pre_rete.node.setPosition(rect.node.position());
}

AmbienceGoalFront::AmbienceGoalFront(Scene& scene, AmbienceGoalBack& back,
                                     const data::Ambience& ambience, std::string groundSound)
    : back(back),
      traversa(creaTraversa(scene)),
      meta_porta(scene.add<GoalLayer>("meta_porta", ambience.porta, ambience.anim)),
      ground(ambiencePitchBody(scene, std::move(groundSound))) {
    traversa.node.setPosition(scene._W - scene._W / 6 - scene._W / 200,
                              scene._H - scene._H / 3 - scene._H / 7 - scene._H / 300);
    traversa.body.rename("Traversa");
}

void AmbienceGoalFront::shakeNet(const FixedSounds& sounds, int channel) {
    // A goal without the animation neither moves nor sounds here.
    if (!back.netPlays) return;
    back.porta.play();
    meta_porta.play();
    sounds.play("rete", channel);
}

// The returned hooks hold this object, the sounds and the channels by reference, so all three must
// outlive them and this object must stay where it is.
BallContacts AmbienceGoalFront::contacts(const FixedSounds& sounds, const ArcadeChannels& channels,
                                         std::function<void(const Contact&)> line,
                                         std::function<void(bool counted)> crossbar) {
    return {
        .sensor = std::move(line),
        .prerete = [this, &sounds, &channels](const Contact&) { shakeNet(sounds, channels.net); },
        .ground = [this, &sounds, &channels] { sounds.playFile(ground.sound, channels.pitch); },
        .traversa =
            [&sounds, &channels, crossbar = std::move(crossbar)](bool counted) {
                // Sounds whether or not the hit counted; the scene's hook may be empty.
                sounds.play("rimbalzo_traversa", channels.crossbar);
                if (crossbar) crossbar(counted);
            }};
}

}  // namespace play
