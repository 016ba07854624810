#include "play/unlock_flow.hpp"

#include "play/press.hpp"

namespace play {

using kit::Unlock;

UnlockFlow::UnlockFlow(Group& layer, Group& topLayer, data::Database& db, TouchTracker& tracker,
                       std::string explosion, Hooks hooks)
    : layer_(layer),
      topLayer_(topLayer),
      db_(db),
      tracker_(tracker),
      explosion_(std::move(explosion)),
      hooks_(std::move(hooks)) {}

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
    kit::UnlockSetup setup{
        .db = db_, .topLayer = topLayer_, .explosion = explosion_, .closed = [this] {
            back_.cancel();
            next();
        }};
    kit::UnlockScreen* screen = nullptr;
    switch (unlock.kind) {
        case Unlock::Kind::Field:
            screen = &layer_.add<kit::FieldUnlockScreen>(std::move(setup), unlock.id);
            break;
        case Unlock::Kind::StripeAlbum:
            screen = &layer_.add<kit::StripeAlbumUnlockScreen>(std::move(setup), unlock.id);
            break;
        case Unlock::Kind::BallAlbum:
            screen = &layer_.add<kit::BallAlbumUnlockScreen>(std::move(setup), unlock.id);
            break;
    }
    sbloc_ = *screen;
    back_ = pressToAct(tracker_, screen->back, [this] {
        if (sbloc_ && sbloc_->backReady()) sbloc_->close();
    });
}

}  // namespace play
