#pragma once

#include <functional>

#include "data/ambience.hpp"
#include "kit/level/world_bodies.hpp"
#include "play/ball_contacts.hpp"
#include "play/fixed_sounds.hpp"
#include "play/goal_rig.hpp"

namespace play {

/// What sets one ambience pitch apart from another's.
struct PitchRigLook {
    /// Of the field seen through the pitch's mask.
    float fieldAlpha;
    engine::Color lines;
    /// Of the goal line, which hangs from just below the middle of the screen.
    float sensorHeight;
};

/// The full-screen pitch of the ambience scenes with its goal, back to front: the back picture,
/// the field, its lines, the back of the goal, the goal line, the net and the sensor before it,
/// the balls' layer, a layer over the balls, the crossbar's tip, the front of the goal and the
/// body that the ball bounces on.
class PitchRig {
public:
    PitchRig(kit::Scene& scene, const data::Ambience& ambience, const PitchRigLook& look,
             const FixedSounds& sounds, const ArcadeChannels& channels);
    PitchRig(const PitchRig&) = delete;

    /// What a ball does against the goal's bodies: the pitch, the crossbar and the net sound, an
    /// animated net bulges, and the goal line and the crossbar do what the scene says besides.
    BallContacts contacts(std::function<void(const engine::Contact&)> line,
                          std::function<void()> crossbar = {});

    engine::Image& background;
    engine::Image& campo;
    engine::Rect& linee_campo;
    GoalLayer& porta;
    kit::WorldBody rect;
    kit::WorldBody rete;
    kit::WorldBody pre_rete;
    engine::Group& balls;
    /// Above the balls and behind the crossbar and the goal's front, as a trail may be.
    engine::Group& overBalls;
    kit::WorldBody traversa;
    GoalLayer& meta_porta;
    kit::WorldBody ground;

private:
    void bulge();

    const FixedSounds& sounds_;
    const ArcadeChannels& channels_;
    const int anim_;
};

}  // namespace play
