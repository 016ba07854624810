/*
 * Builds the pause panel with its backdrops and three buttons, and moves the buttons between their
 * resting places and places away from them. Each button starts at its resting place plus an
 * offset, and sendButtonsAway() uses the same offset, so the panel can come in again. The
 * backdrops start at alpha 0 and are not faded here.
 */
#include "play/pause_panel.hpp"

#include "kit/arcade/seconds_image.hpp"

namespace play {
namespace {

using namespace kit;

Image& pauseButton(Group& panel, std::string_view file) {
    return hidden(createImage(panel, file, 60, 60));
}

Destination placed(Image& button, Vec2 dest, Vec2 away) {
    button.setPosition(dest + away);
    return {button, dest};
}

// On a screen 480 by 320 with a gap of 95, retry rests at (145, 185) and waits at (-105, 335).
constexpr Vec2 kRetryAway{-250, 150};
constexpr Vec2 kResumeAway{250, 0};
constexpr Vec2 kMenuAway{0, -100};

void goAway(Destination& button, Vec2 away) {
    const Vec2 place = button.dest + away;
    tween(button.node).to({.x = place.x, .y = place.y, .alpha = 0}, 100ms);
}

Tween comeIn(Destination& button) {
    return tween(button.node).to({.x = button.dest.x, .y = button.dest.y, .alpha = 1}, 200ms);
}

}  // namespace

// `group` must stay the first member declared, since the others are built inside it.
ArcadePausePanel::ArcadePausePanel(Scene& scene, PanelMaker panel, PausePanelLayout layout)
    : group(scene.add<Group>()),
      background1(layout.darkBackdrop ? creaImmagineTrasparente2(group)
                                      : creaImmagineTrasparente(group)),
      background(panel(group, scene._W, scene._H / 2)),
      retry(placed(pauseButton(group, "tasto_retry.png"),
                   {scene._W / 2 - layout.buttonGap, scene._H / 2 + 25}, kRetryAway)),
      resume(placed(pauseButton(group, "tasto_resume.png"),
                    {scene._W / 2 + layout.buttonGap, scene._H / 2 + 25}, kResumeAway)),
      menu(placed(pauseButton(group, "tasto_menu.png"), {scene._W / 2, scene._H / 2 + 25},
                  kMenuAway)) {
    background1.setPosition(scene._W / 2, scene._H / 2);
    background1.setAlpha(0);
    background.setPosition(scene._W / 2, scene._H / 2);
    background.setAlpha(0);
}

Tween ArcadePausePanel::bringButtonsIn() {
    comeIn(menu);
    comeIn(retry);
    // The three tweens last equally long, so the end of this one serves for all.
    return comeIn(resume);
}

void ArcadePausePanel::sendButtonsAway() {
    goAway(menu, kMenuAway);
    goAway(retry, kRetryAway);
    goAway(resume, kResumeAway);
}

}  // namespace play
