/*
 * Shows one state enlarged, with its info panel and level balls. The picture starts exactly over
 * its place on the map, grows into the left half, and on closing shrinks back to wherever that
 * place is by then. The balls are children of the picture's group and follow its movement, fading
 * and scale. `balls_` runs parallel to `livelli`, and several methods rely on that.
 */
#include "scenes/map/state_view.hpp"

namespace scenes {

using namespace kit;

namespace {

constexpr Millis kFlightTime = 200ms;
/// Kept free above the picture for the back button.
constexpr float kHeadroom = 70;

}  // namespace

// The members' order matters, since the levels need `state` and the scale needs the picture. On a
// 480 by 320 screen, a 300 by 200 picture gets the smaller of 240 / 300 = 0.8 and 250 / 200 =
// 1.25.
StateView::StateView(Group& parent, Scene& scene, WorldMap& world, data::StatoPercorso opened,
                     const data::TestiVari& texts)
    : Group(parent),
      state(std::move(opened)),
      livelli(scene.game.db.get_livelli(state.id)),
      stato(add<Group>()),
      stato_info(add<StateInfo>(state, livelli, scene.game.db.balance(), texts)),
      scene_(scene),
      world_(world),
      picture_(at(statePicture(stato, state), 0, 0)),
      scale_(
          std::min(scene._W / 2 / picture_.width(), (scene._H - kHeadroom) / picture_.height())) {
    stato.setPosition(world.screenCentreOf(state.id));
    stato.setScale(world.zoom());
    stato_info.setX(stato_info.hiddenX());
}

void StateView::zoomIn(std::function<void()> onArrived) {
    world_.giveWayTo(state.id);
    scene_.woosh();
    slideInfoIn();
    // Centred in the left half and below the headroom: for a height of 320, y is 195, midway
    // between 70 and 320.
    const Pose open{.x = scene_._W / 4, .y = (scene_._H + kHeadroom) / 2, .scale = scale_};
    tween(stato).to(open, 300ms, outExpo).then(std::move(onArrived));
}

void StateView::zoomOut(std::function<void()> onGone) {
    scene_.woosh();
    tween(stato_info)
        .to({.x = stato_info.x() - 10}, 50ms, inQuad)
        .to({.x = stato_info.hiddenX()}, 200ms, outQuad);
    for (LevelBall* ball : balls_) {
        tween(*ball).to({.x = 0, .y = 0, .alpha = 0}, kFlightTime, outQuad);
    }
    // Waits for the balls to gather at the centre; without balls there is nothing to wait for.
    tween(stato).wait(balls_.empty() ? 0ms : kFlightTime).then([this, onGone] {
        tween(world_).to({.alpha = 1}, 200ms, inExpo);
        // Asked for now, since the map may have glided on behind the view.
        const Vec2 home = world_.screenCentreOf(state.id);
        tween(stato)
            .to({.x = home.x, .y = home.y, .scale = world_.zoom()}, 300ms, inQuad)
            .then([this, onGone] {
                remove();
                onGone();
            });
    });
}

void StateView::flyInLevels(const std::function<void(const data::Livello&)>& onTap) {
    for (const data::Livello& livello : livelli) {
        auto& ball = hidden(stato.add<LevelBall>(state.tema, data::calcolaStelle(livello)));
        // Cancels the group's scale: at 0.8 the ball gets 1.25 and appears at its own size.
        ball.setScale(1 / scale_);
        const Vec2 place = placeOf(livello);
        tween(ball).to({.x = place.x, .y = place.y, .alpha = 1}, kFlightTime, inQuad);
        // Refers to the element inside `livelli`, so that vector must not be changed while the
        // balls can be tapped.
        scene_.pressable(ball.ball, Layer::Screen, [onTap, &livello] { onTap(livello); });
        balls_.push_back(&ball);
    }
}

void StateView::revealPlayedLevel() {
    // Lets the balls finish flying in first.
    tween(stato).wait(kFlightTime).then([this] {
        game::Loading& loading = scene_.game.loading;
        for (std::size_t i = 0; i < balls_.size(); ++i) {
            if (livelli[i].id != loading.id) continue;
            // Cleared so that the stars are revealed once; an empty id matches no level.
            loading.id.reset();
            balls_[i]->rivelaStelle(scene_, loading.last_stars2);
        }
    });
}

std::optional<Vec2> StateView::firstBall() const {
    if (balls_.empty()) return std::nullopt;
    // Works from the ball's destination, as it may still be in flight, and adds the offset of the
    // inner ball.
    return stato.toScreen(placeOf(livelli.front())) + balls_.front()->ball.position();
}

void StateView::stepAside() {
    tween(stato).to({.alpha = 0}, 200ms, inQuad);
    tween(stato_info)
        .to({.x = stato_info.shownX() - 10}, 50ms, outQuad)
        .to({.x = stato_info.hiddenX()}, 200ms, inQuad);
}

void StateView::comeBack() {
    tween(stato).to({.alpha = 1}, 200ms, inExpo);
    slideInfoIn();
}

// Gives a place within the group, not on the screen; `firstBall` converts it.
Vec2 StateView::placeOf(const data::Livello& livello) const {
    return placeOn(picture_.box(), livello.x, livello.y);
}

void StateView::slideInfoIn() {
    // Overshoots by 10 and settles back.
    tween(stato_info)
        .to({.x = stato_info.shownX() - 10}, 200ms, outQuad)
        .to({.x = stato_info.shownX()}, 50ms, inQuad);
}

}  // namespace scenes
