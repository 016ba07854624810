/*
 * Runs unlock screens as a loop. next() takes one from the queue, open() makes it and wires its
 * back button, and the screen's closing reaches closed(), which calls next() again until the queue
 * is empty and the finished hook runs. show() joins the same loop, so closing its screen also
 * moves on to whatever is queued.
 */
#include "play/unlock_flow.hpp"

#include "play/press.hpp"

namespace play {

using kit::Unlock;

UnlockFlow::UnlockFlow(Group& layer, kit::UnlockSetup look, TouchTracker& tracker, Hooks hooks,
                       kit::BallUnlockGroup* ballGroup)
    : layer_(layer),
      look_(std::move(look)),
      tracker_(tracker),
      hooks_(std::move(hooks)),
      ballGroup_(ballGroup) {
    // Set before make() hands look_ to a screen; the ball group gets the same callback, so both
    // ways of showing an unlock end in closed().
    look_.closed = [this] { closed(); };
    if (ballGroup_) ballGroup_->whenClosed(look_.closed);
}

void UnlockFlow::next() {
    if (const std::optional<Unlock> unlock = queue_.next()) {
        open(*unlock, true);
    } else if (hooks_.finished) {
        hooks_.finished();
    }
}

void UnlockFlow::show(Unlock unlock) {
    open(unlock, false);
}

void UnlockFlow::open(Unlock unlock, bool queued) {
    if (hooks_.opening) hooks_.opening(queued);
    kit::UnlockScreen& screen = make(unlock);
    sbloc_ = screen;
    back_ = pressToAct(tracker_, screen.back, [this] {
        if (sbloc_ && sbloc_->backReady()) sbloc_->close();
    });
}

kit::UnlockScreen& UnlockFlow::make(Unlock unlock) {
    switch (unlock.kind) {
        case Unlock::Kind::Field: return layer_.add<kit::FieldUnlockScreen>(look_, unlock.id);
        case Unlock::Kind::StripeAlbum:
            return layer_.add<kit::StripeAlbumUnlockScreen>(look_, unlock.id);
        case Unlock::Kind::BallAlbum: break;
    }
    if (!ballGroup_) return layer_.add<kit::BallAlbumUnlockScreen>(look_, unlock.id);
    ballGroup_->ballSbloccato(unlock.id);
    return *ballGroup_;
}

void UnlockFlow::closed() {
    // The old press and screen are dropped before next(), which may set both for a new screen at
    // once.
    back_.cancel();
    // The ball-unlock group stays for the next album; the flow is done with it all the same.
    sbloc_.reset();
    next();
}

}  // namespace play
