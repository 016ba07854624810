#include "scenes/earlier/arcade/level_arcade.hpp"

#include <fmt/core.h>

#include "kit/panel.hpp"

namespace scenes {
namespace {

using namespace kit;

constexpr Size kGoal{46, 95};

WorldBody goalLine(Scene& scene) {
    constexpr float kWidth = 4;
    Rect& line = hidden(scene.add<Rect>(kWidth, kGoal.height, rgb(255, 255, 255, 100)));
    line.setPosition(scene._W - 34 + kWidth / 2, scene._H - 150 + kGoal.height / 2);
    const Fixture sensor{.shape = boxPolygon(kWidth, kGoal.height), .sensor = true};
    return solidify(line, {"sensor", BodyType::Static, {sensor}});
}

Image& pauseButton(Group& panel, std::string_view file) {
    return hidden(createImage(panel, file, 60, 60));
}

Destination placed(Image& button, Vec2 dest, Vec2 away) {
    button.setPosition(dest + away);
    return {button, dest};
}

}  // namespace

ArcadePausePanel::ArcadePausePanel(Scene& scene)
    : group(scene.add<Group>()),
      background1(creaImmagineTrasparente(group)),
      background(creaBackColor3(group, scene._W, scene._H / 2)),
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

LevelArcade::LevelArcade(Group& view, game::Game& game)
    : Scene(view, game),
      sounds_(*this),
      theme_(game.db.ambienceInUse().background),
      record_(game.db.bestArcadePoints()),
      errorBallPeriod_(runtime().random().between(rules_.shortestPeriod, rules_.longestPeriod)),
      counters_{.goals = rules_.startGoals, .points = rules_.startPoints},
      background_(game::fullScreenImage(*this, fmt::format("background_{}.png", theme_))),
      campo_(ground(*this, theme_)),
      rect_(goalLine(*this)),
      pre_rete_(creaPreRete(*this)),
      inPlay_(*this, theme_, {_W / 2, 200}),
      porta_(creaPorta(*this)),
      strGroup_(add<Group>()),
      traversa_(creaTraversa(*this)),
      errGroup_(creaGruppoErrori(*this, rules_.lives, "error.mp3", *this)),
      scoreGroup_(creaGruppoPunti(*this, counters_.points, counters_.goals, record_)),
      hud_(*this, scoreGroup_, 5, errGroup_, 5),
      fischio_(hidden(createImage(*this, "fischietto.png", 150, 105))),
      pauseGroup_(*this),
      tracker_(*this),
      trail_(*this, strGroup_),
      exit_(*this) {
    runtime().physics().start();
    runtime().physics().pause();
    game.stopThemeSong();
    for (const char* stem :
         {"rete", "rimbalzo_terra", "rimbalzo_traversa", "fischio", "fischio_finale"}) {
        sounds_.preload(stem);
    }

    campo_.node.setPosition(_W / 2, _H - 50);
    porta_.setLeft(_W - 55);
    porta_.setBottom(_H - 63);
    pre_rete_.node.setPosition(porta_.position());
    traversa_.node.setPosition(porta_.box().left, porta_.box().top);
    traversa_.body.rename("Traversa");
    inPlay_.ball.body.setVelocity({-200, 0});
    inPlay_.c.setAlpha(1);
    creaImmagineTrasparente(strGroup_).setPosition(_W / 2, _H / 2);
    fischio_.setPosition(_W / 2, _H / 2);
    fischio_.setScale(2);

    TextObject& text = creaTextGoalWidth(*this, "Tap on your screen when you are ready to START",
                                         20, kScoreGold, _W / 2);
    text_ = at(text, _W / 2, _H / 2);

    attachPlay();
    listenToPauseButton();
    tracker_.onRelease = [this] { start(); };
    game.loading.setAlpha(0);
}

}  // namespace scenes
