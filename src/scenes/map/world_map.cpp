/*
 * Lays the state pictures and their markers on one sheet that zooms as a whole, and swaps between
 * the full map and a single state. The constructor keeps one entry per state, and the later calls
 * walk that list, matching by id. `giveWayTo` fades the map and hides the chosen picture,
 * `updateMarker` swaps in a new hidden marker, and `restore` brings pictures and markers back.
 */
#include "scenes/map/world_map.hpp"

#include "engine/runtime.hpp"

namespace scenes {

using namespace kit;

namespace {

// A locked state priced 500 is dimmed to 0.5 at a balance of 300, and gets 1 at a balance of 500.
float ballAlpha(const data::StatoPercorso& state, std::int64_t balance) {
    return !state.sbloccato && state.prezzo > balance ? 0.5F : 1;
}

void hide(StateMarker& marker) {
    for (Node* part : {&marker.ball, static_cast<Node*>(&marker.cerchi2)}) {
        // It may still be fading back in.
        marker.runtime().tweens().cancel(*part);
        part->setAlpha(0);
        part->setScale(1);
    }
}

}  // namespace

WorldMap::WorldMap(Group& parent, std::span<const data::StatoPercorso> states, std::int64_t balance,
                   OnMarker onMarker)
    : Container(parent, parent.runtime().screen().width, parent.runtime().screen().height),
      mappa_(add<Group>()),
      sheet_(at(mappa_.add<Group>(), -width() / 2, -height() / 2)),
      onMarker_(std::move(onMarker)) {
    setPosition(width() / 2, height() / 2);
    add<Rect>(width(), height(), Color{0, 0, 0.6F, 0.2F}).toBack();
    // All pictures are added before the first marker, so no picture ends up over a marker.
    for (const auto& state : states) paesi_.push_back({state, &statePicture(sheet_, state)});
    for (Paese& paese : paesi_) {
        buildMarker(paese);
        paese.marker->ball.setAlpha(ballAlpha(paese.state, balance));
    }
}

void WorldMap::setZoom(float zoom) {
    mappa_.setScale(zoom);
    // Undoes the map's scale: at zoom 4 a marker gets 0.25. The zoom must not be 0.
    for (const Paese& paese : paesi_) paese.marker->setScale(1 / zoom);
}

Vec2 WorldMap::screenCentreOf(int stateId) const {
    for (const Paese& paese : paesi_) {
        if (paese.state.id == stateId) return paese.picture->screenCentre();
    }
    return screenCentre();
}

void WorldMap::giveWayTo(int stateId) {
    tween(*this).to({.alpha = 0}, 200ms, outQuad);
    for (const Paese& paese : paesi_) {
        hide(*paese.marker);
        if (paese.state.id == stateId) paese.picture->setAlpha(0);
    }
}

// The map's own alpha, which `giveWayTo` took to 0, is not touched here.
void WorldMap::restore(std::int64_t balance) {
    for (const Paese& paese : paesi_) {
        paese.picture->setAlpha(1);
        tween(paese.marker->ball).to({.alpha = ballAlpha(paese.state, balance)}, 100ms, inExpo);
        tween(paese.marker->cerchi2).to({.alpha = StateMarker::kRingAlpha}, 100ms, inExpo);
    }
}

void WorldMap::updateMarker(const data::StatoPercorso& state) {
    for (Paese& paese : paesi_) {
        if (paese.state.id != state.id) continue;
        // Replaced before the rebuild, since `buildMarker` reads the theme, the lock and the
        // icon's place from it.
        paese.state = state;
        paese.marker->remove();
        buildMarker(paese);
        hide(*paese.marker);
    }
}

void WorldMap::buildMarker(Paese& paese) {
    const data::StatoPercorso& state = paese.state;
    paese.marker = &sheet_.add<StateMarker>(state.tema, state.sbloccato);
    paese.marker->setPosition(placeOn(paese.picture->box(), state.icon_x, state.icon_y));
    // `setZoom` corrects only the markers that exist when it runs, so one built later needs the
    // present zoom.
    paese.marker->setScale(1 / zoom());
    onMarker_(paese.marker->ball, state.id);
}

}  // namespace scenes
