/*
 * Lets the player page through the unlocked backgrounds, fields and goals directly on the pitch,
 * and choose a ball and line colour in panels of their own. The three strips share one drag:
 * makeCurrent attaches a strip to it, and snapStrip settles that strip on a page and notes its id
 * in values_. The panels take the drag away while open. store gathers values_ and colours_ into
 * the database, and leave stops the drag and the frame callbacks before the scene goes.
 */
#include "scenes/earlier/menus/theme_customize_copy.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "scenes/earlier/menus/ambience_layers.hpp"
#include "scenes/earlier/menus/leave_under_loading.hpp"

namespace scenes {
namespace {

using namespace std::chrono_literals;
using namespace kit;

constexpr float kButton = 75;
constexpr float kBarHeight = 80;
constexpr Millis kSlide = 200ms;
constexpr Millis kStripSnap = 100ms;

}  // namespace

// Turns each triple into a colour, taking its entries as red, green and blue.
kit::BallColors colorsOf(const std::array<Triple, 4>& colours) {
    kit::BallColors colors;
    for (std::size_t k = 0; k < colors.size(); ++k) {
        colors[k] = rgb(colours[k][0], colours[k][1], colours[k][2]);
    }
    return colors;
}

ThemeCustomizeCopy::ThemeCustomizeCopy(Group& view, game::Game& game)
    : Scene(view, game), drag_(*this, _W), total_g_(add<Group>()) {
    // The pitch ball's body is static and nothing else has one: the world may as well stand still.
    runtime().physics().pause();
    // The first three are the ball's mask colours, which store saves; the fourth, white at first,
    // goes to the line controls.
    colours_ = {kDefaultColours[0], kDefaultColours[1], kDefaultColours[2], {255, 255, 255}};
    buildStrips();
    // Runs before the chooser exists, so the starting ball id must lie below
    // data::kFirstAlbumBall: from that id on, rebuildPitchBall asks the chooser.
    buildBallLayer();
    buildTopBar();
    chooser_ = &add<BallChooser>(game.db, colorsOf(colours_));
    chooser_->arm(
        buttons_, [this] { chooseBall(); }, [this] { closeChooser(); });
    buildPresentation();
    // Needs the lines that buildStrips made. The callback gives the pages back to the drag that
    // openLineControls took them from.
    lineControls_ = &add<LineControls>(buttons_, *linee_, colours_[3], [this] {
        slideTopBar(true);
        drag_.attach(pageStrip());
    });
    game.loading.setAlpha(0);
    // Comes after buildTopBar, which sets the highlight this lights up.
    makeCurrent(strips_[0]);
    Group& field = *strips_[1].group;
    // The mask moves with its group, so the shift is taken back: with the field at -480 on a
    // screen 480 wide, the mask sits at 720 in the group and still at 240 on the screen.
    fieldMask_ = onFrame([this, &field](const engine::Frame&) {
        // The pages slide under a field shape that stays where it is.
        field.moveMask({_W / 2 - field.x(), _H / 2});
    });
    spin_ = onFrame([this](const engine::Frame&) {
        ball_pres_->setRotation(ball_pres_->rotation() + 1);
        // The shading turns back, so that the light stays where it is.
        ball_pres_->om->setRotation(ball_pres_->om->rotation() - 1);
    });
}

void ThemeCustomizeCopy::buildStrips() {
    for (std::size_t s = 0; s < strips_.size(); ++s) {
        strips_[s].group = &total_g_.add<Group>();
        // The index doubles as the Value the strip fills, so the strips, that enum and the button
        // list in buildTopBar must keep one order.
        strips_[s].tar = static_cast<Value>(s);
    }
    for (const data::AmbienceEntry& row : game.db.ambiences()) {
        if (!row.sbloccato) continue;
        // Page n lies n screens to the right, in all three strips alike. Locked ambiences take no
        // page, so no gaps arise.
        const float x = static_cast<float>(pages_++) * _W;
        game::fullScreenImage(strips_[0].group->add<Group>(), ambiencePicture("background", row.id))
            .parent()
            ->setX(x);
        game::fullScreenImage(strips_[1].group->add<Group>(), ambiencePicture("background", row.id))
            .parent()
            ->setX(x);
        Group& goal = strips_[2].group->add<Group>();
        game::fullScreenImage(goal, ambiencePicture("porta", row.id));
        game::fullScreenImage(goal, ambiencePicture("meta_porta", row.id));
        goal.setX(x);
        // Ids and anims are stored in page order, so snapStrip can look them up by page number.
        for (Strip& strip : strips_) {
            strip.ids.push_back(row.id);
            strip.anims.push_back(row.anim);
        }
    }
    strips_[1].group->setMask("ambience/campo_maschera.png", stretchOver({_W, _H}),
                              {_W / 2, _H / 2});
    auto& lines = total_g_.add<Rect>(_W, _H, rgb(255, 255, 200));
    lines.setPosition(_W / 2, _H / 2);
    lines.setMask("ambience/linee_campo_mask_1.png", stretchOver({_W, _H}));
    linee_ = &lines;
    // The goal is drawn over the lines.
    strips_[2].group->toFront();
}

void ThemeCustomizeCopy::buildBallLayer() {
    gr4_ = &total_g_.add<Group>();
    creaImmagineTrasparente(*gr4_);
    rebuildPitchBall();
}

void ThemeCustomizeCopy::rebuildPitchBall() {
    // All three are null on the first call; later calls clear the old ball and its shadows before
    // drawing new ones.
    for (Node* old :
         {static_cast<Node*>(pitchBall_), static_cast<Node*>(om_), static_cast<Node*>(om_t_)}) {
        if (old != nullptr) old->remove();
    }
    const float x = _W - _W / 3;
    const float y = _H - _H / 3;
    // Added first, ahead of the ball, with the shading last.
    om_t_ = &creaOmbraTerreno(*gr4_, x);
    const int id = values_[BallValue];
    BallKind kind = SkinBall{id};
    // Ids from here on are album balls, drawn from two masks and the chosen colours; the resting
    // entry must be the ball that values_ names.
    if (id >= data::kFirstAlbumBall) {
        const BallChooser::Entry& ball = chooser_->resting();
        kind = AlbumBallKind{ball.mask1, ball.mask2, colorsOf(colours_)};
    }
    pitchBall_ = &creaPallina(*gr4_, x, y, kind);
    pitchBall_->body.setType(engine::BodyType::Static);
    om_ = &creaOmbra(*gr4_, x, y);
}

void ThemeCustomizeCopy::buildTopBar() {
    buttons_group_ = &add<Group>();
    at(buttons_group_->add<Rect>(_W, kBarHeight, kClear), _W / 2, kBarHeight / 2);
    // Drawn for a screen 568 wide; on a narrower one the buttons close up so as not to overlap.
    barScale_ = std::min(1.0F, _W / 568);
    const float f = barScale_;
    topButton("tasto_back", 40 * f, Press::TwiceOnRelease, [this] { leave("settings"); });
    const std::array<std::pair<std::string_view, float>, 3> layers{
        {{"tasto_sfondo", _W / 2 - 160 * f},
         {"tasto_campo", _W / 2 - 80 * f},
         {"tasto_porta", _W / 2 + 80 * f}}};
    for (std::size_t s = 0; s < strips_.size(); ++s) {
        Strip& strip = strips_[s];
        // The handler keeps a reference to the strip, which holds because strips_ is a member that
        // stays in place.
        strip.on = topButton(layers[s].first, layers[s].second, Press::OnRelease,
                             [this, &strip] { makeCurrent(strip); });
    }
    topButton("tasto_linee", _W / 2, Press::OnRelease, [this] { openLineControls(); });
    ballOn_ =
        topButton("tasto_ball", _W / 2 + 160 * f, Press::OnRelease, [this] { openChooser(); });
    topButton("tasto_select", _W - 40 * f, Press::OnDown, [this] { store(); });
}

kit::Image* ThemeCustomizeCopy::topButton(std::string_view file, float x, Press press,
                                          std::function<void()> action) {
    Group& bar = *buttons_group_;
    const auto place = [&](const std::string& name) -> Image& {
        const float side = kButton * barScale_;
        return at(createImage(bar, name, side, side), x, kBarHeight / 2);
    };
    Image& control = place(fmt::format("ambience/{}.png", file));
    Image* on = nullptr;
    // Only buttons that act on release have an "_on" picture; for the others the result is null.
    // It starts hidden, and arm makes it swell together with the button.
    if (press == Press::OnRelease) on = &hidden(place(fmt::format("ambience/{}_on.png", file)));
    buttons_.arm(control, press, std::move(action), on);
    return on;
}

void ThemeCustomizeCopy::makeCurrent(Strip& strip) {
    // Detaching first drops a finger still on the old strip. A glide under way then finds no
    // interval and snaps the new strip at the next frame.
    drag_.detach();
    if (current_ != nullptr && current_->on != nullptr) current_->on->setAlpha(0);
    current_ = &strip;
    if (strip.on != nullptr) strip.on->setAlpha(1);
    drag_.attach(pageStrip());
}

// With three pages on a screen 480 wide the strip rests between 0 and -960. A finger takes it only
// below the bar's height, which leaves the buttons their own touches, and the bar slides away
// during the drag.
StripDrag::Strip ThemeCustomizeCopy::pageStrip() {
    return {.group = current_->group,
            .last = -static_cast<float>(pages_ - 1) * _W,
            .first = 0,
            .takes = [this](engine::Vec2 p) { return p.y > kBarHeight; },
            .taken = [this] { slideTopBar(false); },
            .snap = [this] { return snapStrip(); }};
}

engine::Tween ThemeCustomizeCopy::snapStrip() {
    Strip& strip = *current_;
    const float x = strip.group->x();
    int page = 0;
    if (x <= -static_cast<float>(pages_ - 1) * _W) {
        page = pages_ - 1;
    } else if (x <= 0) {
        // Rounds to the nearest page: at a width of 480, x of -200 gives page 0 and x of -300
        // gives page 1.
        page = static_cast<int>(std::floor((_W / 2 - x) / _W));
    }
    // The inner max keeps the upper bound from falling below the lower when there are no pages, as
    // clamp requires.
    page = std::clamp(page, 0, std::max(pages_ - 1, 0));
    if (pages_ > 0) {
        const auto p = static_cast<std::size_t>(page);
        // Noted before the slide begins, so a store during the snap already saves the new page.
        // The goal's strip also decides the anim flag.
        values_[strip.tar] = strip.ids[p];
        if (strip.tar == Porta) values_[Anim] = strip.anims[p] ? 1 : 0;
    }
    return tween(*strip.group).to({.x = -static_cast<float>(page) * _W}, kStripSnap).then([this] {
        slideTopBar(true);
    });
}

void ThemeCustomizeCopy::slideTopBar(bool shown) {
    tween(*buttons_group_).to({.y = shown ? 0 : -kBarHeight}, kSlide);
}

void ThemeCustomizeCopy::openLineControls() {
    // Without this, a finger on the open controls could drag the page behind them.
    drag_.detach();
    lineControls_->open();
    slideTopBar(false);
}

void ThemeCustomizeCopy::store() {
    if (leaving_) return;
    const data::Ambience ambience{.background = values_[Background],
                                  .campo = values_[Campo],
                                  .porta = values_[Porta],
                                  .anim = values_[Anim] != 0,
                                  .ball = values_[BallValue]};
    std::array<data::MaskColor, 3> masks;
    // Stops at three: the fourth colour is not a mask.
    for (std::size_t k = 0; k < masks.size(); ++k) {
        const Triple& c = colours_[k];
        masks[k] = {c[0], c[1], c[2]};
    }
    // A missing row stores nothing; the scene leaves all the same.
    (void)game.db.setAmbienceInUse(ambience);
    (void)game.db.setMaskColors(masks);
    leave("menu");
}

void ThemeCustomizeCopy::leave(const std::string& scene) {
    if (std::exchange(leaving_, true)) return;
    // Ends the drag and both frame callbacks first, so none of them goes on moving the scene's
    // nodes while it leaves.
    drag_.end();
    fieldMask_.cancel();
    spin_.cancel();
    leaveUnderLoading(*this, scene);
}

}  // namespace scenes
