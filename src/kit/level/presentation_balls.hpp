#pragma once

#include <array>

#include "data/database.hpp"
#include "engine/body.hpp"
#include "kit/base.hpp"

namespace kit {

using BallColors = std::array<Color, 3>;

/// A ball for show: a base pattern and two chosen ones, each in a colour of its own.
class PresentationBall : public Gruppo {
public:
    PresentationBall(Group& parent, float diameter, int patternA, int patternB,
                     const BallColors& colors);

    const BallColors tab;
    /// The colour layers, from the base pattern up.
    std::array<Rect*, 3> layers{};
    /// The shading, which stays still when the ball turns if it turns back.
    Image* om = nullptr;
};

/// The colours that the player has stored; white where the database has none.
BallColors storedBallColors(const data::Database& db);

/// 80 across.
PresentationBall& creaPallinaPres(Group& parent, float x, float y, int patternA, int patternB,
                                  const BallColors& colors);
/// 200 across.
PresentationBall& creaPallinaPres2(Group& parent, float x, float y, int patternA, int patternB,
                                   const BallColors& colors);

/// A large ball for a menu to be kicked about in. It has no body until its scene gives it one.
class MenuBall : public Image {
public:
    /// Its picture is "ball_" and the kind.
    MenuBall(Group& parent, float x, float y, std::string_view kind);

    /// Its home.
    const float xiniz;
    const float yiniz;
    /// Its place in the cycle of floating, drawn so that balls do not move in step.
    float mov;
    bool anim = false;
    bool bandSparato = false;
    bool band_dentro = false;
    bool bandPause = false;
    bool bandFlut = false;
    bool itIsAwake = true;
    /// For the body to come.
    BodyDef motion{.bullet = true, .linearDamping = 2, .angularDamping = 1};
};

MenuBall& creaPallina2(Group& parent, float x, float y, int kind);
MenuBall& creaPallina2(Group& parent, float x, float y, std::string_view kind);

// Shading for a small and a large ball, and their shadows on the ground.
Image& creaOmbra(Group& parent, float x, float y);
Image& creaOmbra2(Group& parent, float x, float y);
Image& creaOmbraTerreno(Group& parent, float x);
Image& creaOmbraTerreno2(Group& parent, float x, float y);

/// Hidden at first.
Image& creaTarget(Group& parent, float x, float y);

}  // namespace kit
