/*
 * Builds the pause panel hidden and slides it in and out with tweens. Each button starts at its
 * rest plus its `away` offset; `open` brings it to rest at full alpha, and `close` sends it back
 * to that same offset, ready to open again.
 */
#include "scenes/earlier/time/time_pause_panel.hpp"

#include "kit/arcade/seconds_image.hpp"

namespace scenes {
namespace {

using namespace kit;

// The offset is relative to the rest: retry waits 250 to the left of its place and 150 below it.
PanelButton button(Group& panel, std::string_view file, Vec2 rest, Vec2 away) {
    Image& image = hidden(createImage(panel, file, 60, 60));
    image.setPosition(rest + away);
    return {image, rest, away};
}

}  // namespace

// `look` is initialised before `backdrop`, which reads `look.clear` to choose its rectangle.
TimePausePanel::TimePausePanel(Scene& scene, play::TouchTracker& tracker, play::FixedSounds& sounds,
                               const PauseBackdrop& behind, play::AudioToggles::Acts toggles)
    : group(scene.add<Group>()),
      look(behind),
      backdrop(
          hidden(look.clear ? creaImmagineTrasparente(group) : creaImmagineTrasparente2(group))),
      retry(button(group, "ambience/tasto_retry.png", {scene._W / 2 - 75, scene._H / 2 + 25},
                   {-250, 150})),
      menu(button(group, "ambience/tasto_menu.png", {scene._W / 2, scene._H / 2 + 25}, {0, -100})),
      resume(button(group, "ambience/tasto_resume.png", {scene._W / 2 + 75, scene._H / 2 + 25},
                    {250, 0})),
      toggles(scene, group, tracker, sounds,
              {.sound = {scene._W / 2 - 30, scene._H / 2 - 50},
               .music = {scene._W / 2 + 30, scene._H / 2 - 50},
               .size = 40},
              toggles) {}

// The backdrop fades to `dimmed`, not to `look.alpha`, so the caller decides how dark it gets.
void TimePausePanel::open(float dimmed, std::function<void()> arrived) {
    tween(backdrop).to({.alpha = dimmed}, look.in);
    for (auto [toggle, rest] : {std::pair{&toggles.sound(), toggles.soundPlace()},
                                std::pair{&toggles.music(), toggles.musicPlace()}}) {
        tween(*toggle).to({.x = rest.x, .y = rest.y, .alpha = 1}, 200ms);
    }
    for (PanelButton* b : buttons()) {
        Tween moving = tween(b->node).to({.x = b->rest.x, .y = b->rest.y, .alpha = 1}, 200ms);
        // Only one of three equal tweens carries the callback, so `arrived` is moved once and runs
        // once.
        if (b == &resume) moving.then(std::move(arrived));
    }
}

void TimePausePanel::close() {
    // Done before the fade, so the switches are out of use while still visible.
    toggles.stopListening();
    tween(backdrop).to({.alpha = 0}, look.out);
    for (auto [toggle, place] :
         {std::pair{&toggles.sound(), toggles.soundPlace() + Vec2{-100, -100}},
          std::pair{&toggles.music(), toggles.musicPlace() + Vec2{100, -100}}}) {
        tween(*toggle).to({.x = place.x, .y = place.y, .alpha = 0}, 100ms);
    }
    for (PanelButton* b : buttons()) {
        const Vec2 place = b->rest + b->away;
        tween(b->node).to({.x = place.x, .y = place.y, .alpha = 0}, 100ms);
    }
}

}  // namespace scenes
