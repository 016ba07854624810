#pragma once

#include <string>

#include "data/ambience.hpp"
#include "kit/level/world_bodies.hpp"
#include "kit/scene.hpp"
#include "play/ball_contacts.hpp"
#include "play/fixed_sounds.hpp"
#include "play/goal_rig.hpp"

namespace play {

/// What sets one scene's ambience goal apart.
struct AmbienceGoalLook {
    /// The field is the ambience's own pitch picture; otherwise it is another back picture, half
    /// seen through the pitch's mask, under the pitch's lines.
    bool ownField = false;
    /// Of a field seen through the mask, and of the lines over it.
    float fieldAlpha = 0.5F;
    engine::Color lines = engine::rgb(255, 255, 200);
    /// How far the goal line's sensor reaches down.
    float sensorHeight = 90;
};

/// The full-screen pitch of the ambience in use, behind the ball, back to front: the back picture,
/// the field, the goal's back layer, the goal line's sensor, the net and the pre-net, in place.
struct AmbienceGoalBack {
    AmbienceGoalBack(kit::Scene& scene, const data::Ambience& ambience,
                     const AmbienceGoalLook& look);

    engine::Image& background;
    engine::Image& campo;
    /// Only under a field seen through the mask.
    engine::Rect* linee_campo = nullptr;
    GoalLayer& porta;
    kit::WorldBody rect;
    kit::WorldBody rete;
    kit::WorldBody pre_rete;
    /// The goal's layers play at the pre-net.
    bool netPlays;
};

/// The rest of that goal, in front of the ball: the crossbar, the goal's front layer and the
/// pitch's body, which sounds `groundSound` under a bounce.
struct AmbienceGoalFront {
    AmbienceGoalFront(kit::Scene& scene, AmbienceGoalBack& back, const data::Ambience& ambience,
                      std::string groundSound);

    /// A ball has met the pre-net: a goal that plays bulges its net, which sounds on `channel`.
    void shakeNet(const FixedSounds& sounds, int channel);
    /// What a ball does against this goal: the pitch and the crossbar sound, the net bulges, and
    /// the goal line and the crossbar do what the scene says besides; the crossbar's hook hears
    /// whether the hit counted as the player's.
    BallContacts contacts(const FixedSounds& sounds, const ArcadeChannels& channels,
                          std::function<void(const engine::Contact&)> line,
                          std::function<void(bool counted)> crossbar = {});

    AmbienceGoalBack& back;
    kit::WorldBody traversa;
    GoalLayer& meta_porta;
    kit::WorldBody ground;
};

}  // namespace play
