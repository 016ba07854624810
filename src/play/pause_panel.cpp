#include "play/pause_panel.hpp"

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

}  // namespace

ArcadePausePanel::ArcadePausePanel(Scene& scene, PanelMaker panel)
    : group(scene.add<Group>()),
      background1(creaImmagineTrasparente(group)),
      background(panel(group, scene._W, scene._H / 2)),
      retry(placed(pauseButton(group, "tasto_retry.png"), {scene._W / 2 - 95, scene._H / 2 + 25},
                   {-250, 150})),
      resume(placed(pauseButton(group, "tasto_resume.png"), {scene._W / 2 + 95, scene._H / 2 + 25},
                    {250, 0})),
      menu(placed(pauseButton(group, "tasto_menu.png"), {scene._W / 2, scene._H / 2 + 25},
                  {0, -100})) {
    background1.setPosition(scene._W / 2, scene._H / 2);
    background1.setAlpha(0);
    background.setPosition(scene._W / 2, scene._H / 2);
    background.setAlpha(0);
}

}  // namespace play
