#include "scenes/earlier/arcade/arcade_lives.hpp"

namespace scenes {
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

WorldBody goalLine(Scene& scene, const Box& box) {
    Rect& line = hidden(scene.add<Rect>(box.width(), box.height(), rgb(255, 255, 255, 100)));
    line.setPosition(box.centre());
    const Fixture sensor{.shape = boxPolygon(box.width(), box.height()), .sensor = true};
    return solidify(line, {"sensor", BodyType::Static, {sensor}});
}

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

ArcadeLivesGame::ArcadeLivesGame(Group& view, game::Game& game)
    : Scene(view, game),
      sounds_(*this),
      record_(game.db.bestArcadePoints()),
      errorBallPeriod_(runtime().random().between(rules_.shortestPeriod, rules_.longestPeriod)),
      counters_{.goals = rules_.startGoals, .points = rules_.startPoints},
      exit_(*this) {
    runtime().physics().start();
    runtime().physics().pause();
    game.stopThemeSong();
    for (const char* stem :
         {"rete", "rimbalzo_terra", "rimbalzo_traversa", "fischio", "fischio_finale"}) {
        sounds_.preload(stem);
    }
}

void ArcadeLivesGame::begin(ArcadeLivesParts parts) {
    parts_.emplace(std::move(parts));
    ArcadeLivesParts& built = *parts_;
    creaImmagineTrasparente(built.strGroup).setPosition(_W / 2, _H / 2);
    built.fischio.setPosition(_W / 2, _H / 2);
    built.fischio.setScale(2);
    built.fischio.setAlpha(0);

    TextObject& text = creaTextGoalWidth(*this, "Tap on your screen when you are ready to START",
                                         20, kScoreGold, _W / 2);
    text_ = at(text, _W / 2, _H / 2);

    attachPlay();
    tracker_.emplace(*this);
    trail_.emplace(*this, built.strGroup, built.trail);
    if (built.toggles)
        toggles_.emplace(*this, built.pauseGroup.group, *tracker_, sounds_, *built.toggles);
    listenToPauseButton();
    tracker_->onRelease = [this] { start(); };
    game.loading.setAlpha(0);
}

}  // namespace scenes
