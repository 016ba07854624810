#pragma once

#include <array>

#include "kit/arcade/unlock_screens.hpp"

namespace kit {

/// One colour layer of the presentation ball that changes colour: one component at a time rises
/// by steps, falls back to 26, and hands over to the next.
struct ColourCycle {
    std::array<int, 3> colour;
    /// The component that moves, from 0.
    int k = 0;
    int rise = 0;
    /// It rises while the component plus this stays within 255.
    int headroom = 0;
    int fall = 0;
    bool rising = true;

    void tick();
    Color color() const;
};

/// The three cycles of the ball's layers, as the older unlock screen starts them.
std::array<ColourCycle, 3> firstColourCycles();

/// A presentation ball whose colour layers can take other patterns and colours.
class UnlockBall : public Gruppo {
public:
    explicit UnlockBall(Group& parent);

    std::array<Rect*, 3> layers;
    Image& om;
};

/// `creaGruppoSblocBall`: the older arcade's ball-unlock group, made once and shown by each of its
/// ball-album screens, where three presentation balls in the album's patterns turn and change
/// colour. It shows nothing until `ballSbloccato` runs, and `close()` slides it away and returns
/// it to its first state.
class BallUnlockGroup : public UnlockScreen {
public:
    BallUnlockGroup(Group& parent, UnlockSetup setup);

    /// Stores the album's unlock and shows it.
    void ballSbloccato(int album);
    /// Back to the first state, showing nothing.
    void resetSbloc();
    /// Slides the group away, stops the balls and resets it; then `closed`.
    void close() override;

    const std::array<ColourCycle, 3>& cycles() const { return cycles_; }

    Image& background;
    Image& background2;
    UnlockBall& ball_pres;
    UnlockBall& ball_pres2;
    UnlockBall& ball_pres3;

private:
    void present();
    void cycleColours();

    std::array<ColourCycle, 3> cycles_ = firstColourCycles();
    Subscription turning_;
    Timer tim_;
};

}  // namespace kit
