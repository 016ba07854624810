/*
 * Shows a count as a row of markers, each an empty disc over which an icon pops in or bursts away.
 * MarkerRow remembers the last count, and setError() compares the new one with it to choose the
 * marker and the direction. One marker changes on each call, so the count should move in steps of
 * one.
 */
#include "kit/level/marker_row.hpp"

#include <fmt/core.h>

namespace kit {
namespace {

/// Drawn larger on a wide screen and scaled back, which keeps its outline fine.
Circle& emptyDisc(Gruppo& marker) {
    // At a screen width of 640 the disc is drawn with radius 20 and scaled by a half, which shows
    // as 10.
    const float enlargement = marker._W / 320;
    auto& disc = marker.add<Circle>(10 * enlargement, kBlack.withAlpha(0.4F));
    disc.setStroke(2, kWhite.withAlpha(0.6F));
    disc.setScale(1 / enlargement);
    return disc;
}

Circle& burstRing(Group& marker, float radius, float stroke, float opacity) {
    auto& ring = hidden(marker.add<Circle>(radius, kClear));
    ring.setStroke(stroke, kWhite.withAlpha(opacity));
    // The ring waits at the small, hidden state in which burst() also leaves it, so it can burst
    // again.
    ring.setScale(0.1F);
    return ring;
}

void burst(Node& ring, Millis delay) {
    tween(ring)
        .wait(delay)
        .to({.scale = 1, .alpha = 1}, 200ms)
        .to({.scale = 0.1, .alpha = 0}, 50ms);
}

}  // namespace

Marker::Marker(Group& parent, std::string_view icon, float size, std::string sound, Scene& scene)
    : FixedGroup(parent, Box::around({}, {size, size})),
      back_(emptyDisc(*this)),
      err_(createImage(*this, icon, size, size)),
      anim1_(burstRing(*this, 40, 6, 0.8F)),
      anim2_(burstRing(*this, 50, 4, 0.7F)),
      sound_(std::move(sound)),
      scene_(scene) {
    if (!sound_.empty()) runtime().audio().preload(sound_);
    init();
}

void Marker::init() {
    // The same scale at which hideError() ends, so seeError() grows the icon from there either
    // way.
    hidden(err_).setScale(0.3F);
}

void Marker::seeError() {
    if (!sound_.empty()) scene_.playEffect(sound_);
    tween(err_).to({.scale = 1.2, .alpha = 1}, 200ms).to({.scale = 1}, 50ms);
}

void Marker::hideError() {
    tween(err_).to({.scale = 0.3, .alpha = 0}, 200ms);
    burst(anim1_, 0ms);
    // The wider ring starts 50 ms later, so that the burst seems to spread.
    burst(anim2_, 50ms);
}

void MarkerRow::append(Marker& marker) {
    // Markers 40 wide start at 0, 45 and 90.
    marker.setTopLeft(err_.empty() ? 0 : err_.back()->box().right + 5, 0);
    err_.push_back(&marker);
}

void MarkerRow::setError(int count) {
    // Stores the new count while comparing it with the old. From 2 to 3 marker 2 appears, and from
    // 3 to 2 the same marker goes.
    const bool rises = count > std::exchange(currentError_, count);
    const auto index = static_cast<std::size_t>(rises ? count - 1 : count);
    // A negative index turns into a huge one in the cast, so this test covers both ends; the count
    // is remembered even so.
    if (index >= err_.size()) return;
    rises ? err_[index]->seeError() : err_[index]->hideError();
}

Marker& creaGruppoErrore(Group& parent, const std::string& sound, Scene& scene) {
    return parent.add<Marker>("ball_error_on.png", 40, sound, scene);
}

Marker& creaGruppoMax(Group& parent, int theme, const std::string& sound, Scene& scene) {
    return parent.add<Marker>(fmt::format("ball_{}.png", theme), 30, sound, scene);
}

MarkerRow& creaGruppoErrori(Group& parent, int count, const std::string& sound, Scene& scene) {
    auto& row = parent.add<MarkerRow>();
    // A count of zero or less leaves the row empty, and setError() then moves nothing.
    for (int i = 0; i < count; ++i) row.append(creaGruppoErrore(row, sound, scene));
    return row;
}

MarkerRow& creaGruppoMaxPalloni(Group& parent, int theme, int count, const std::string& sound,
                                Scene& scene) {
    auto& row = parent.add<MarkerRow>();
    for (int i = 0; i < count; ++i) row.append(creaGruppoMax(row, theme, sound, scene));
    return row;
}

}  // namespace kit
