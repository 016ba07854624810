#pragma once

#include <deque>
#include <optional>

namespace kit {

/// What a feat unlocks: a field of the catalogue, or an album of trail styles or of balls.
struct Unlock {
    enum class Kind { Field, StripeAlbum, BallAlbum };

    Kind kind;
    int id;

    friend bool operator==(const Unlock&, const Unlock&) = default;
};

/// The unlock screens waiting to be shown, each kind first in, first out.
class UnlockQueue {
public:
    void push(Unlock unlock);
    /// The next screen, and takes it off: fields before stripe albums before ball albums.
    std::optional<Unlock> next();
    bool empty() const;

private:
    std::deque<int> fields_;
    std::deque<int> stripeAlbums_;
    std::deque<int> ballAlbums_;
};

}  // namespace kit
