/*
 * Shows a field's unlock as a chain of tweens, each started by the end of the one before: the
 * screen slides in, the photos come one at a time, then `back` arrives. The constructor places the
 * screen past the right edge and starts the chain, and showPhoto() calls itself with the next
 * index until the photos run out. close() plays a chain of its own, which ends by removing the
 * screen.
 */
#include "kit/arcade/sliding_field_unlock.hpp"

#include <fmt/core.h>

#include "engine/runtime.hpp"
#include "kit/arcade/unlock_screens.hpp"

namespace kit {
namespace {

struct Landing {
    float x;
    float y;
    float rotation;
};

/// Where each photo lands, as fractions of the screen away from its centre.
Landing landingOf(std::size_t index, Size screen) {
    const float W = screen.width;
    const float H = screen.height;
    switch (index) {
        case 0: return {W / 2 - W / 4, H / 2 - H / 8, 700};
        case 1: return {W / 2 - W / 10, H / 2 + H / 9, 719};
        default: return {W / 2 - W / 3, H / 2 + H / 4, 740};
    }
}

}  // namespace

SlidingFieldUnlockScreen::SlidingFieldUnlockScreen(Group& parent, data::Database& db, int field,
                                                   std::function<void()> closed)
    : Group(parent),
      background(fullScreen(*this, fmt::format("ambience/background_menu_{}.png", field), 1)),
      back(createImage(*this, "ambience/tasto_back.png", 50, 50)),
      closed_(std::move(closed)) {
    // A missing row stores nothing, and the screen shows all the same.
    static_cast<void>(db.unlockField(field));
    const Size screen = runtime().screen();
    for (std::size_t i = 0; i < photos.size(); ++i) {
        Image& photo =
            createImage(*this, fmt::format("ambience/foto_{}_{}.png", field, i + 1), 250, 250);
        // A photo is 250 wide, so with its centre 150 past the edge it lies 25 clear of it.
        photo.setPosition(screen.width + 150, screen.height / 2);
        photo.setScale(i == 0 ? 0.3F : 1);
        photos.at(i) = &photo;
    }
    back.toFront();
    back.setPosition(screen.width + 50, screen.height - 30);
    setX(screen.width);
    tween(*this).to({.x = 0}, 200ms).then([this] { showPhoto(0); });
}

void SlidingFieldUnlockScreen::showPhoto(std::size_t index) {
    const Size screen = runtime().screen();
    if (index == photos.size()) {
        backReady_ = true;
        tween(back).to({.x = screen.width - 30}, 200ms);
        return;
    }
    const Landing landing = landingOf(index, screen);
    tween(*photos.at(index))
        .to({.x = screen.width / 2, .scale = 0.8F, .rotation = 720}, 800ms)
        .wait(1000ms)
        .to({.x = landing.x, .y = landing.y, .scale = 0.5F, .rotation = landing.rotation}, 300ms)
        .then([this, index] { showPhoto(index + 1); });
}

void SlidingFieldUnlockScreen::close() {
    // `closing_` is never set back, so a second call can neither start the slide again nor run
    // `closed` twice.
    if (std::exchange(closing_, true)) return;
    backReady_ = false;
    tween(back).to({.scale = 1.2F}, 100ms).to({.scale = 1}, 100ms).then([this] {
        tween(*this).to({.x = 2 * runtime().screen().width}, 100ms).then([this] {
            // Copied first, since the member belongs to the screen that remove() takes away.
            const auto closed = closed_;
            remove();
            if (closed) closed();
        });
    });
}

}  // namespace kit
