/*
 * Runs a band at the top of the screen where the player drags a strip of unlocked balls and picks
 * the one at the centre. The constructor fills entries_, strip gives the drag its limits and
 * callbacks, and snap settles the strip on a ball and keeps it in resting_. lift then moves that
 * ball's picture to another group, and putBack returns it. An entry's index gives its place on the
 * strip, 50 + 100 * index, so the order of entries_ must not change after construction.
 */
#include "scenes/earlier/menus/ball_chooser.hpp"

#include <algorithm>
#include <cmath>

#include "engine/runtime.hpp"
#include "scenes/earlier/menus/ambience_layers.hpp"

namespace scenes {
namespace {

using namespace std::chrono_literals;
using namespace kit;

constexpr Millis kSlide = 200ms;
constexpr Millis kShort = 100ms;
constexpr float kBand = 120;
constexpr float kEntryGap = 100;
/// Where the band's centre rests while it is open.
constexpr float kOpenY = 55;

}  // namespace

BallChooser::BallChooser(Group& parent, const data::Database& db, const kit::BallColors& colours)
    : Group(parent), _W(runtime().screen().width) {
    // The contents are centred 60 down in a band 120 high, so this hides it just above the screen.
    // open moves it to 55 - 60 = -5.
    setY(-kBand);
    at(createImage(*this, "ambience/black2.png", _W, kBand), _W / 2, kBand / 2).setAlpha(0.8F);
    at(createImage(*this, "ambience/white.png", _W, kBand), _W / 2, kBand / 2).setAlpha(0.1F);
    select_ = &at(createImage(*this, "ambience/tasto_select.png", 75, 75), _W - 40, 60);
    back_ = &at(createImage(*this, "ambience/tasto_back.png", 75, 75), 40, 60);
    Group& window = add<Group>();
    // It ends at the two buttons' inner edges, so that the balls fade out before they reach them.
    const float windowWidth = _W - 2 * (40 + 75.0F / 2);
    window.setMask("ambience/balls_mask.png", engine::Vec2{windowWidth / 660, 1.1F}, {_W / 2, 55});
    ballStrip_ = &window.add<Group>();
    ballStrip_->setX(_W / 2 - 50);
    for (const data::AmbienceEntry& row : db.ambiences()) {
        if (!row.sbloccato) continue;
        addEntry(createImage(*ballStrip_, ambiencePicture("ball", row.id), 80, 80), row.id, 0, 0);
    }
    for (const data::AlbumBall& row : db.albumBalls()) {
        if (!row.sbloccato) continue;
        addEntry(creaPallinaPres(*ballStrip_, 0, 0, row.mask1, row.mask2, colours), row.id,
                 row.mask1, row.mask2);
    }
    auto& slot = at(add<Rect>(110, 110, kClear), _W / 2, 60);
    slot.setStroke(3, rgb(180, 180, 180, 180));
}

void BallChooser::addEntry(engine::Node& picture, int id, int mask1, int mask2) {
    // Counted from one, and taken before the entry is added. The second ball starts at scale 0.4
    // and the third at about 0.27, until scaleEntries takes over.
    const auto i = static_cast<float>(entries_.size() + 1);
    picture.setPosition(50 + kEntryGap * (i - 1), 55);
    if (i > 1) picture.setScale(0.8F / i);
    entries_.push_back({&picture, id, mask1, mask2});
}

void BallChooser::arm(const SwellButtons& buttons, std::function<void()> choose,
                      std::function<void()> back) {
    buttons.arm(*select_, Press::OnRelease, std::move(choose));
    buttons.arm(*back_, Press::OnRelease, std::move(back));
}

StripDrag::Strip BallChooser::strip() {
    const auto count = static_cast<float>(entries_.size());
    return {.group = ballStrip_,
            .last = _W / 2 + 50 - kEntryGap * count,
            .first = _W / 2 - 50,
            .takes = [this](engine::Vec2 p) { return p.x > 70 && p.x < _W - 70 && p.y < 110; },
            .taken = [this] { tween(*select_).to({.x = _W + 40}, kSlide); },
            .snap = [this] { return snap(); }};
}

void BallChooser::open() {
    tween(*this).to({.y = kOpenY - kBand / 2}, kSlide);
    entryScaling_ = onFrame([this](const engine::Frame&) { scaleEntries(); });
}

engine::Tween BallChooser::slideAway(float y) {
    // Like kOpenY, y is where the band's centre goes: -60 hides it again.
    return tween(*this).to({.y = y - kBand / 2}, kSlide);
}

void BallChooser::scaleEntries() {
    for (const Entry& entry : entries_) {
        const float distance = std::abs(entry.picture->screenCentre().x - _W / 2);
        // A ball within 50 of the centre is full size, its neighbour at 100 is half size, and from
        // about 167 on the scale stays at 0.3. A distance of zero is caught before the division.
        entry.picture->setScale(distance <= 0 ? 1 : std::clamp(50 / distance, 0.3F, 1.0F));
    }
}

engine::Tween BallChooser::snap() {
    const float x = ballStrip_->x();
    const auto count = static_cast<float>(entries_.size());
    const float first = _W / 2 - 50;
    const float last = first - kEntryGap * (count - 1);
    float target = 0;
    std::size_t entry = 0;
    Millis time = kShort;
    float selectX = _W - 40;
    if (x > first) {
        target = first;
        time = kSlide;
        selectX = _W - 30;
    } else if (x <= last) {
        target = last;
        // The size is unsigned, so subtracting one from an empty list would wrap round.
        entry = entries_.empty() ? 0 : entries_.size() - 1;
        selectX = _W - 30;
    } else {
        // This picks the nearest ball. On a screen 800 wide, x 120 gives (400 - 120) / 100 = 2.8,
        // so entry 2 and a target of 150. The two branches above keep the index within the list.
        const float i = std::floor((_W / 2 - x) / kEntryGap);
        target = first - kEntryGap * i;
        entry = static_cast<std::size_t>(i);
    }
    // With no entries resting_ stays as it was, and lift returns null if its id isn't found.
    if (entry < entries_.size()) resting_ = entries_[entry];
    engine::Tween snapping = tween(*ballStrip_).to({.x = target}, time);
    tween(*select_).to({.x = selectX}, x > first ? kShort : kSlide);
    return snapping;
}

engine::Node* BallChooser::lift(Group& screen) {
    const auto found = std::ranges::find(entries_, resting_.id, &Entry::id);
    if (found == entries_.end()) return nullptr;
    Node& picture = *found->picture;
    // Read before the picture changes parent, so that it can be put at the same place across in
    // the new group.
    const float x = picture.screenCentre().x;
    screen.insert(picture);
    picture.setPosition(x, 50);
    picture.setScale(1);
    return &picture;
}

void BallChooser::putBack(engine::Node& picture) {
    // The picture must be one of entries_, as those from lift are; its index gives back the slot
    // it came from.
    const auto found = std::ranges::find(entries_, &picture, &Entry::picture);
    const auto i = static_cast<float>(found - entries_.begin());
    ballStrip_->insert(picture);
    picture.setPosition(50 + kEntryGap * i, 55);
    picture.setScale(1);
}

}  // namespace scenes
