/*
 * Lays out the ambience pitch and its goal, and supplies what a ball sets off when it touches the
 * goal's bodies. The pieces are made in the order the class declares them, back to front, so
 * moving a member changes the layering.
 */
#include "play/pitch_rig.hpp"

#include "kit/arcade/net.hpp"
#include "play/ambience_pitch.hpp"
#include "play/goal_sensor.hpp"

namespace play {
namespace {

// On a screen 700 by 400 the box starts at (600, 220) and is 10 wide.
engine::Box sensorBox(const kit::Scene& scene, float height) {
    const float left = scene._W - scene._W / 7;
    const float top = scene._H / 2 + scene._H / 20;
    return {left, top, left + 10, top + height};
}

}  // namespace

// `sounds` and `channels` are kept by reference and must outlive the rig; `look` is read only
// here.
PitchRig::PitchRig(kit::Scene& scene, const data::Ambience& ambience, const PitchRigLook& look,
                   const FixedSounds& sounds, const ArcadeChannels& channels)
    : background(ambienceImage(scene, "background", ambience.background)),
      campo(ambienceField(scene, ambience.campo, look.fieldAlpha)),
      linee_campo(pitchLines(scene, look.lines)),
      porta(scene.add<GoalLayer>("porta", ambience.porta, ambience.anim)),
      rect(goalLine(scene, sensorBox(scene, look.sensorHeight))),
      rete(kit::creaRete(scene)),
      pre_rete(kit::creaPreRete(scene)),
      balls(scene.add<engine::Group>()),
      overBalls(scene.add<engine::Group>()),
      traversa(kit::creaTraversa(scene)),
      meta_porta(scene.add<GoalLayer>("meta_porta", ambience.porta, ambience.anim)),
      ground(ambiencePitchBody(scene, sounds.file("rimbalzo_terra"))),
      sounds_(sounds),
      channels_(channels),
      anim_(ambience.anim) {
    pre_rete.node.setPosition(rect.node.position());
    const float W = scene._W;
    const float H = scene._H;
    // This comes to about 0.83 of the width and 0.52 of the height, or near (497, 208) on a screen
    // 600 by 400.
    traversa.node.setPosition(W - W / 6 - W / 200, H - H / 3 - H / 7 - H / 300);
    traversa.body.rename("Traversa");
}

// The callbacks hold `this`, so the rig must outlive the contacts they are given to.
BallContacts PitchRig::contacts(std::function<void(const engine::Contact&)> line,
                                std::function<void()> crossbar) {
    return {.sensor = std::move(line),
            .prerete = [this](const engine::Contact&) { bulge(); },
            .ground = [this] { sounds_.playFile(ground.sound, channels_.pitch); },
            .traversa =
                [this, crossbar = std::move(crossbar)] {
                    sounds_.play("rimbalzo_traversa", channels_.crossbar);
                    // `crossbar` is empty by default, and calling an empty std::function throws.
                    if (crossbar) crossbar();
                }};
}

void PitchRig::bulge() {
    // Frames are built for any value but 0; only 1 plays them.
    if (anim_ != 1) return;
    // The goal's back and front are separate layers, so both must start together to look like one
    // net.
    porta.play();
    meta_porta.play();
    sounds_.play("rete", channels_.net);
}

}  // namespace play
