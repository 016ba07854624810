/*
 * Holds the waiting unlocks in one list per kind, so push() only has to pick the list and next()
 * only has to try the lists in a fixed order.
 */
#include "kit/arcade/unlock_queue.hpp"

namespace kit {
namespace {

std::optional<int> takeFirst(std::deque<int>& list) {
    if (list.empty()) return std::nullopt;
    const int first = list.front();
    list.pop_front();
    return first;
}

}  // namespace

void UnlockQueue::push(Unlock unlock) {
    switch (unlock.kind) {
        case Unlock::Kind::Field: fields_.push_back(unlock.id); break;
        case Unlock::Kind::StripeAlbum: stripeAlbums_.push_back(unlock.id); break;
        case Unlock::Kind::BallAlbum: ballAlbums_.push_back(unlock.id); break;
    }
}

// Ball album 4, field 7 and field 2, pushed in that order, come out as field 7, field 2 and ball
// album 4. An id pushed twice comes out twice.
std::optional<Unlock> UnlockQueue::next() {
    using enum Unlock::Kind;
    if (const auto field = takeFirst(fields_)) return Unlock{Field, *field};
    if (const auto album = takeFirst(stripeAlbums_)) return Unlock{StripeAlbum, *album};
    if (const auto album = takeFirst(ballAlbums_)) return Unlock{BallAlbum, *album};
    return std::nullopt;
}

bool UnlockQueue::empty() const {
    return fields_.empty() && stripeAlbums_.empty() && ballAlbums_.empty();
}

}  // namespace kit
