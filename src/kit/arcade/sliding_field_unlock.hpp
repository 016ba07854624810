#pragma once

#include <array>
#include <functional>

#include "data/database.hpp"
#include "kit/base.hpp"

namespace kit {

/// The time-with-points mode's field unlock: it stores the field as it is made, slides in from
/// the right over the field's menu picture, lays the field's three photos out one by one, then
/// brings `back` in. The scene presses `back` with its own buttons once `backReady()` and calls
/// `close()`.
class SlidingFieldUnlockScreen : public Group {
public:
    SlidingFieldUnlockScreen(Group& parent, data::Database& db, int field,
                             std::function<void()> closed);

    bool backReady() const { return backReady_; }
    /// Pulses `back`, slides the screen off to the right and removes it; then `closed`. Once.
    void close();

    Image& background;
    std::array<Image*, 3> photos{};
    Image& back;

private:
    void showPhoto(std::size_t index);

    std::function<void()> closed_;
    bool backReady_ = false;
    bool closing_ = false;
};

}  // namespace kit
