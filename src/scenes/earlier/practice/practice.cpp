/*
 * Builds the practice pitch from a PracticeSetup, which decides on the wall, the sweeping bar, the
 * serve, the theme and whether a stored level is played. The helpers turn those choices into
 * optional bodies, a starting place and a score display; the constructor then lines the pieces up
 * with the goal and stacks them. The physics world is left paused, and a release reported by the
 * tracker calls start().
 */
#include "scenes/earlier/practice/practice.hpp"

#include <stdexcept>

#include <fmt/core.h>

#include "data/content_bounds.hpp"
#include "kit/panel.hpp"
#include "play/field.hpp"

namespace scenes {
namespace {

using namespace kit;

// The goal's frame, and how far above the bottom it stands.
constexpr Size kGoalSize{46, 95};
constexpr float kGoalFoot = 44;
// Its pieces swell quickly and vanish late.
constexpr play::TrailStyle kTrail{.growing = outQuad, .fading = inQuad};

// A nameless box that the ball only bounces off.
WorldBody obstacle(Scene& scene, Size size, Color fill, Vec2 topLeft, BodyType type) {
    // Nodes are placed by their centre while callers think in corners, hence the added half size.
    // The polygon takes the same size, so the picture and the body match.
    Rect& box = scene.add<Rect>(size.width, size.height, fill);
    box.setPosition(topLeft + Vec2{size.width / 2, size.height / 2});
    return solidify(box, {"", type, {Fixture{.shape = boxPolygon(size.width, size.height)}}});
}

std::optional<WorldBody> wall(Scene& scene, const PracticeSetup& setup) {
    if (!setup.wallTop) return std::nullopt;
    // The wall is three tenths of the screen high, 96 on a height of 320. wallTop measures from
    // the bottom of the screen up to the wall's upper edge.
    const Size size{5, scene._H / 2 - scene._H / 5};
    return obstacle(scene, size, rgb(255, 255, 255, 100), {scene._W / 2, scene._H - *setup.wallTop},
                    BodyType::Static);
}

bool levelHasGlove(const game::Game& game) {
    if (!game.loading.id) return false;
    const auto livello = game.db.get_livello(*game.loading.id);
    return livello && livello->guanto;
}

// A bar that sweeps the goal's mouth, a quarter of the goal high, 15 in front of it.
std::optional<WorldBody> gloveBar(Scene& scene, const PracticeSetup& setup) {
    // The setup and the stored level must both ask for the bar; without a level id or a stored row
    // there is none.
    if (!setup.glove || !levelHasGlove(scene.game)) return std::nullopt;
    // The same corner that the constructor gives porta_ through its left and bottom edges. Move
    // one and the other must follow.
    const Vec2 goalTopLeft{scene._W - 55, scene._H - kGoalFoot - kGoalSize.height};
    return obstacle(scene, {8, kGoalSize.height / 4}, rgb(60, 60, 80), goalTopLeft - Vec2{15, 0},
                    BodyType::Kinematic);
}

// Both places are off the screen: a crossed ball waits beyond the top right corner, any other
// above the top edge, a quarter of the way across.
Vec2 waitingPlace(const Scene& scene, const PracticeSetup& setup) {
    if (setup.serve == PracticeServe::Crossed) return {scene._W + 20, -20};
    return {scene._W / 4, -64};
}

// An empty result means that no level was asked for, no id was set or no row was found. A row that
// exists but cannot be built throws instead, so the scene is never made from it.
std::optional<data::Livello> levelToPlay(const game::Game& game, const PracticeSetup& setup) {
    if (!setup.playsLevel || !game.loading.id) return std::nullopt;
    auto livello = game.db.get_livello(*game.loading.id);
    if (livello && !data::canBuild(game.db, *livello)) {
        throw std::runtime_error(fmt::format("level {} is damaged in the saved game", livello->id));
    }
    return livello;
}

// A level shows its own stored shot and points. Without one both records start at 0, or the
// smaller display with a single number is used.
ScoreGroup& scoreHud(Scene& scene, const PracticeSetup& setup,
                     const std::optional<data::Livello>& livello) {
    data::TestiLivelli labels = scene.game.db.scoreTexts(scene.language);
    if (livello) return creaGruppoPuntiBest(scene, 0, livello->shot, livello->points, labels);
    if (!setup.bestOnly) return creaGruppoPuntiBest(scene, 0, 0, 0, labels);
    // Its one number is the best shot, so it says so.
    labels.points = labels.shot;
    return creaGruppoPuntiSfida(scene, 0, labels);
}

}  // namespace

// Members are initialised in the order the class declares them, whatever the order here. livello_
// must therefore be declared before best_, scoreGroup_, level_ and hud_, which read it, and theme_
// before the background, ground and ball.
Practice::Practice(Group& view, game::Game& game, const PracticeSetup& setup)
    : Scene(view, game),
      setup_(setup),
      sounds_(*this),
      errorBallPeriod_(runtime().random().between(3, 7)),
      livello_(levelToPlay(game, setup)),
      best_(livello_ ? livello_->shot : 0),
      theme_(setup.theme ? *setup.theme : play::playableTheme(game)),
      background_(game::fullScreenImage(*this, fmt::format("background_{}.png", theme_))),
      muro_(wall(*this, setup)),
      guanto_(gloveBar(*this, setup)),
      campo_(ground(*this, theme_)),
      rect_(play::goalLine(
          *this, {_W - 55 + kGoalSize.width / 2 - 2, _H - kGoalFoot - kGoalSize.height + 8,
                  _W - 55 + kGoalSize.width / 2 + 2, _H - kGoalFoot + 8})),
      pre_rete_(creaPreRete(*this)),
      inPlay_(*this, creaPallina222(*this, waitingPlace(*this, setup).x,
                                    waitingPlace(*this, setup).y, theme_)),
      porta_(creaPorta(*this)),
      strGroup_(add<Group>()),
      traversa_(creaTraversa(*this)),
      fr_(createImage(*this, "freccia_palla.png", 20, 20)),
      scoreGroup_(scoreHud(*this, setup, livello_)),
      time_(add<Gruppo>()),
      level_(livello_ ? std::optional<LevelRun>(std::in_place, *this, time_, *livello_)
                      : std::nullopt),
      hud_(*this, scoreGroup_, livello_ ? 0 : 5, time_),
      pauseGroup_(*this, creaBackColor3),
      exit_(*this) {
    runtime().physics().start();
    runtime().physics().pause();
    game.stopThemeSong();
    // The node's y is its centre. The bar is 23.75 high and moves 71.25, which together make the
    // goal's 95, so at its lowest it just reaches the goal's foot.
    if (guanto_) {
        gloveTop_ = guanto_->node.y();
        // It sweeps three quarters of the goal's height.
        gloveBottom_ = gloveTop_ + kGoalSize.height * 3 / 4;
    }
    for (const char* stem : {"rete", "rimbalzo_terra", "rimbalzo_traversa", "fischio"}) {
        sounds_.preload(stem);
    }
    campo_.node.setPosition(_W / 2, _H - 35);
    porta_.setLeft(_W - 55);
    porta_.setBottom(_H - kGoalFoot);
    // The net's front and, further down, the crossbar take their places from porta_, so the goal
    // has to be positioned first.
    pre_rete_.node.setPosition(porta_.position());
    // The goal stands in front of the ball.
    porta_.toFront();
    // Each call lifts its node over those raised before it, so this order is the stacking from
    // back to front, ending with the pause group over the score and the pause button.
    strGroup_.toFront();
    traversa_.node.setPosition(porta_.box().left, porta_.box().top);
    traversa_.node.toFront();
    traversa_.body.rename("Traversa");
    fr_.setAnchor(0.5F, 0);
    fr_.setAlpha(0);
    fr_.toFront();
    scoreGroup_.toFront();
    hud_.pausa.toFront();
    pauseGroup_.group.toFront();
    inPlay_.c.setAlpha(1);
    creaImmagineTrasparente(strGroup_).setPosition(_W / 2, _H / 2);

    TextObject& text = creaTextGoalWidth(*this, "Tap on your screen when you are ready to START",
                                         20, kScoreGold, _W / 2);
    text_ = at(text.centreLines(), _W / 2, _H / 2);

    attachPlay();
    tracker_.emplace(*this);
    trail_.emplace(*this, strGroup_, kTrail);
    listenToPauseButton();
    tracker_->onRelease = [this] { start(); };
    game.loading.setAlpha(0);
    // Resume is the one system event that leaves focusButton as it is.
    suspend_ = onSystem([this](engine::SystemEvent event) {
        if (event != engine::SystemEvent::Resume) focusButton.reset();
    });
    // A level that is not there cannot be played.
    if (setup.playsLevel && !livello_) cambiaScena("menu");
}

Practice::~Practice() = default;

}  // namespace scenes
