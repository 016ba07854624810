#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/database.hpp"
#include "kit/arcade/star_burst.hpp"

namespace kit {

/// What the unlock screens need of their scene.
struct UnlockSetup {
    data::Database& db;
    /// Above the whole scene, for the fireworks and the trails.
    Group& topLayer;
    /// The scene's explosion sound.
    std::string explosion;
    StarFigures burst;
    /// How far below the closed lock's centre its burst starts, in parts of the lock's height.
    float burstDrop = 1.0F / 8;
    /// The older arcade's back button is larger, and its ball screen's rests lower.
    float backSize = 50;
    float backRestY = 30;
    /// How many screen widths a closing screen slides to the right.
    float closeSlide = 2;
    /// The scene's own star burst, where it keeps one; else the stars are made on `topLayer`.
    std::function<void(const Burst&)> fireworks;
    /// Runs when the screen has gone.
    std::function<void()> closed;
};

/// A picture as large as the screen, at its centre.
Image& fullScreen(Group& parent, std::string_view file, float alpha);

/// A full-screen unlock screen. It stores the unlock as it is made, shows what was won, then
/// springs its lock open and brings `back` down. The scene presses `back` with its own buttons
/// once `backReady()` and calls `close()` on the release.
class UnlockScreen : public Group {
public:
    UnlockScreen(Group& parent, UnlockSetup setup);

    bool backReady() const { return backReady_; }
    /// Scales `back` back, slides the screen away to the right and removes it; then `closed`.
    /// Once.
    virtual void close();
    void whenClosed(std::function<void()> closed) { setup_.closed = std::move(closed); }

    Image& back;

protected:
    /// Heights below the top edge, besides a quarter of the lock's own height.
    struct LockPlaces {
        float x;
        float closedDrop;
        float openDrop;
        Size banner;
        /// Below the open lock; with `quarterLock`, a quarter of the lock's height more.
        float bannerDrop;
        bool quarterLock = false;
    };

    /// Adds the locks and the banner in front of what the screen has so far.
    void addLocks(const LockPlaces& places);
    struct Finale {
        /// The stripe screen's lock has fallen already.
        bool lockFallen = false;
        /// Else `back` takes touches only once it has come down.
        bool backReadyAtOnce = true;
        /// Starts with the closed lock's fall.
        std::function<void()> atStart;
        /// Starts with the banner.
        std::function<void()> withBanner;
    };

    /// The lock springs open with fireworks, the banner lands and `back` comes down.
    void finale(Finale steps);
    /// False when the screen is closing already.
    bool beginClosing();
    /// The locks, the banner and `back` as they were before the finale.
    void resetLocks();

    float W() const;
    float H() const;
    /// Where the banner lands.
    float bannerY() const { return bannerY_; }

    UnlockSetup setup_;
    Image* lock1 = nullptr;
    Image* lock = nullptr;
    Image* unblock = nullptr;

private:
    float closedLockY_ = 0;
    float openLockY_ = 0;
    float bannerY_ = 0;
    bool backReady_ = false;
    bool closing_ = false;
};

/// `campoSbloccato`: unlocks a field and shows its three photos.
class FieldUnlockScreen : public UnlockScreen {
public:
    FieldUnlockScreen(Group& parent, UnlockSetup setup, int field);

private:
    void showPhoto(int index);

    Image& background2_;
    std::vector<Image*> photos_;
};

/// `ballSbloccato`: unlocks an album of balls and lays them out two by two from the bottom.
class BallAlbumUnlockScreen : public UnlockScreen {
public:
    BallAlbumUnlockScreen(Group& parent, UnlockSetup setup, int album);

private:
    void showBall(std::size_t index);

    Image& background2_;
    std::vector<int> balls_;
};

/// `strisceSbloccato`: unlocks an album of trail styles and runs each style to a side edge.
class StripeAlbumUnlockScreen : public UnlockScreen {
public:
    StripeAlbumUnlockScreen(Group& parent, UnlockSetup setup, int album);

private:
    void runStripe(std::size_t index);
    void step(std::size_t index, Vec2 from);
    void placeMarker(std::size_t index, float y);

    Gruppo& set_;
    std::vector<int> stripes_;
};

}  // namespace kit
