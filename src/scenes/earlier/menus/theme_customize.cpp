/*
 * Shows the ambience in use as stacked full-screen layers and lets the player swap the background
 * and the field or recolour the lines. openCarousel notes which layer is meant, choose lifts a
 * copy of the front tile, and fillWith grows that copy over the screen until the real layer
 * replaces it. ambience_ holds the choices in memory until store writes them to the database.
 * choosing_ and leaving_ keep a second press from starting a choice or a departure twice.
 */
#include "scenes/earlier/menus/theme_customize.hpp"

#include <fmt/core.h>

#include "kit/texts.hpp"
#include "scenes/earlier/menus/ambience_layers.hpp"
#include "scenes/earlier/menus/leave_under_loading.hpp"

namespace scenes {
namespace {

using namespace std::chrono_literals;
using namespace kit;

constexpr float kBar = 60;
constexpr float kButton = 50;
constexpr float kTileWidth = 150;
constexpr float kTileHeight = 90;
constexpr Millis kSlide = 200ms;
/// The ball and anim this editor always stores.
constexpr int kBall = 104;
constexpr std::array<data::MaskColor, 3> kMaskColors{
    {{235, 205, 25}, {25, 25, 255}, {25, 25, 255}}};

// Id 7 gives "ambience/theme_7_min.png".
std::string tilePicture(int id) {
    return fmt::format("ambience/theme_{}_min.png", id);
}

Group& buildTile(Group& parent, const data::AmbienceEntry& row) {
    Group& tile = parent.add<Group>();
    createImage(tile, tilePicture(row.id), kTileWidth, kTileHeight);
    // The tile's origin is its centre, so its top edge is at -45: this band is centred on -36 and
    // covers -45 to -27, with the name over it.
    at(tile.add<Rect>(kTileWidth, 18, rgb(0, 0, 80, 180)), 0, 9 - kTileHeight / 2);
    // A reflection: the picture upside down under itself, fading out.
    Image& reflection =
        at(createImage(tile, tilePicture(row.id), kTileWidth, kTileHeight), 0, kTileHeight + 10);
    reflection.setYScale(-1);
    reflection.setMask("ambience/theme_mask.png");
    at(creaText(tile, row.name, 12), 0, 10 - kTileHeight / 2);
    return tile;
}

}  // namespace

ThemeCustomize::ThemeCustomize(Group& view, game::Game& game)
    : Scene(view, game),
      ambience_(game.db.ambienceInUse()),
      linee_campo_(add<ColorTarget>(_W, _H, kWhite)),
      porta_(game::fullScreenImage(*this, ambiencePicture("porta", ambience_.porta))),
      meta_porta_(game::fullScreenImage(*this, ambiencePicture("meta_porta", ambience_.porta))),
      buttons_group_(add<Group>()) {
    ambience_.ball = kBall;
    ambience_.anim = true;
    background_ = &buildLayer(Chosen::Background, ambience_.background);
    campo_ = &buildLayer(Chosen::Campo, ambience_.campo);
    const data::LineColor lines = game.db.lineColor();
    linee_campo_.setPosition(_W / 2, _H / 2);
    linee_campo_.setFill(rgb(lines.red, lines.green, lines.blue, lines.alpha));
    linee_campo_.color = {lines.red, lines.green, lines.blue, lines.alpha};
    linee_campo_.setMask("ambience/linee_campo_mask_2.png", stretchOver({_W, _H}));
    buildTopBar();
    // The veil dims the pitch behind the carousel, so that the tiles stand out.
    black_ = &at(add<Rect>(_W, _H, kBlack.withAlpha(0.6F)), _W / 2, _H / 2);
    black_->setAlpha(0);
    buildCarousel();
    buildCarouselBar();
    linee_campo_mod_ = &createModifyLinee(*this, linee_campo_, lines, buttons_group_);
    // The initialisers add the lines, the goal and the button bar before the background and the
    // field exist, so the order of creation is not the order of drawing; this puts it right.
    restack();
    game.loading.setAlpha(0);
}

// Both layers use the "background" picture, and the mask cuts the field's shape out of it. The
// image is added as the newest child, so a caller has to restack afterwards.
engine::Image& ThemeCustomize::buildLayer(Chosen layer, int id) {
    Image& image = game::fullScreenImage(*this, ambiencePicture("background", id));
    if (layer == Chosen::Campo) {
        image.setMask("ambience/campo_maschera.png", stretchOver({_W, _H}));
    }
    return image;
}

void ThemeCustomize::buildTopBar() {
    Group& bar = buttons_group_;
    at(bar.add<Rect>(_W, kBar, rgb(0, 0, 0, 100)), _W / 2, kBar / 2);
    const auto place = [&](std::string_view file, float x) -> Image& {
        return at(createImage(bar, fmt::format("ambience/{}.png", file), kButton, kButton), x,
                  kBar / 2);
    };
    button(place("tasto_back", 30), [this] { leave("settings"); });
    button(place("tasto_sfondo", _W / 2 - 110), [this] { openCarousel(Chosen::Background); });
    button(place("tasto_campo", _W / 2 - 55), [this] { openCarousel(Chosen::Campo); });
    button(place("tasto_linee", _W / 2), [this] { openLinePanel(); });
    // The goal and the ball have their buttons, but nothing to choose here.
    place("tasto_porta", _W / 2 + 55);
    place("tasto_ball", _W / 2 + 110);
    button(place("tasto_select", _W - 30), [this] { store(); });
}

void ThemeCustomize::buildCarousel() {
    std::vector<engine::Node*> tiles;
    for (const data::AmbienceEntry& row : game.db.ambiences()) {
        if (!row.sbloccato) continue;
        tiles.push_back(&buildTile(*this, row));
        // Grows together with tiles, so one index names the same ambience in both; choose relies
        // on that. A locked row enters neither.
        targets_.push_back(row.id);
    }
    // A carousel needs a picture: with nothing unlocked there is nothing to choose from.
    if (tiles.empty()) return;
    gr_ = &add<Carousel>(std::move(tiles));
    carouselOpenY_ = gr_->y();
    // Parked a screen and a quarter below its open place; choose sends it back to the same spot.
    gr_->setY(carouselOpenY_ + _H / 4 + _H);
}

void ThemeCustomize::buildCarouselBar() {
    Gruppo& bar = creaGruppo(*this);
    at(bar.add<Rect>(_W, kBar, kClear), _W / 2, 40);
    // Its back button has no action: once the carousel is up, a tile must be chosen.
    at(createImage(bar, "ambience/tasto_back.png", kButton, kButton), 30, 30);
    Image& select =
        at(createImage(bar, "ambience/tasto_select.png", kButton, kButton), _W - 30, 30);
    pressable(select, kit::Layer::Screen, [this] { choose(); },
              {.keepsLayer = true, .clicks = false, .onHold = [this](bool held) {
                   // Letting go of the tick also releases the ring, which may be absent when
                   // nothing is unlocked.
                   if (!held && gr_ != nullptr) gr_->release();
               }});
    bar.setPosition(_W / 2, _H + bar.height() / 2);
    // Parked, its edge lies on the screen's: hidden, a finger at the very bottom cannot catch it.
    bar.setAlpha(0);
    carouselBar_ = &bar;
}

void ThemeCustomize::restack() {
    // Listed from back to front: each goes to the front in turn, so the last one ends on top. A
    // null entry is a layer being replaced or a carousel that was never built or is already gone.
    for (Node* layer : std::initializer_list<Node*>{background_, campo_, &linee_campo_, &porta_,
                                                    &meta_porta_, &buttons_group_, black_, gr_,
                                                    carouselBar_, linee_campo_mod_}) {
        if (layer != nullptr) layer->toFront();
    }
}

void ThemeCustomize::button(engine::Node& control, std::function<void()> action) {
    pressable(control, kit::Layer::Screen,
              [this, action = std::move(action)] {
                  // Checked when the press arrives, not when the button is made, so a departure
                  // silences all these buttons at once.
                  if (!leaving_) action();
              },
              {.keepsLayer = true, .clicks = false});
}

void ThemeCustomize::openCarousel(Chosen layer) {
    if (gr_ == nullptr) return;
    // choose and fillWith both read this, so it must hold until the new layer is in place; the
    // button bar stays out of reach during that time.
    sel_ = layer;
    tween(buttons_group_).to({.y = -kBar}, kSlide);
    tween(*black_).to({.alpha = 0.9F}, kSlide);
    tween(*gr_).to({.y = carouselOpenY_}, kSlide);
    // The bar is hidden while parked, so it has to be visible before it slides in.
    carouselBar_->setAlpha(1);
    tween(*carouselBar_).to({.y = _H - carouselBar_->height() / 2}, kSlide);
}

void ThemeCustomize::choose() {
    if (gr_ == nullptr || choosing_ || leaving_) return;
    const auto front = gr_->getCenterImage();
    gr_->release();
    // While the ring turns no tile stands at the front, and there is nothing to read.
    if (!front) return;
    // Set only after a tile was found, so a press while the ring turns can be repeated. It stays
    // set until fillWith's animation ends, because the copy and the layer's pointer are in use
    // until then.
    choosing_ = true;
    const int id = targets_[*front];
    Image& copy = createImage(*this, tilePicture(id), kTileWidth, kTileHeight);
    const Node& frontTile = *gr_->pictures()[*front];
    // The copy starts exactly over the front tile, with the same place and scale, so the tile
    // seems to lift off the ring.
    copy.setPosition(frontTile.toScreen({}));
    copy.setScale(frontTile.xScale(), frontTile.yScale());
    if (sel_ == Chosen::Campo) {
        // Sized for the tile; the mask grows with the copy when fillWith scales it.
        copy.setMask("ambience/campo_maschera.png", stretchOver({kTileWidth, kTileHeight}));
    }
    (sel_ == Chosen::Background ? ambience_.background : ambience_.campo) = id;
    tween(*black_).to({.alpha = 0}, kSlide);
    tween(copy).to({.y = _H / 3, .scale = 1}, kSlide);
    tween(*gr_).to({.y = carouselOpenY_ + _H / 4 + _H}, kSlide);
    // The bar's slide carries the next step: when it ends, the copy has risen and the carousel is
    // down, since all four tweens last kSlide.
    tween(*carouselBar_).to({.y = _H + carouselBar_->height() / 2}, kSlide).then([this, &copy, id] {
        carouselBar_->setAlpha(0);
        fillWith(copy, id);
    });
}

void ThemeCustomize::fillWith(engine::Node& copy, int id) {
    // The copy stands in for the layer it replaces, under the lines, the goal and the bars.
    Image*& replaced = sel_ == Chosen::Background ? background_ : campo_;
    replaced->remove();
    // Cleared before restack, which would otherwise touch the removed image.
    replaced = nullptr;
    restack();
    if (sel_ == Chosen::Background) {
        copy.toBack();
    } else {
        insert(copy, 1);
    }
    // On a 480 by 320 screen the tile's 150 by 90 grows by 3.2 and about 3.56, each side on its
    // own, to fill the screen.
    tween(copy)
        .to({.x = _W / 2, .y = _H / 2, .xScale = _W / kTileWidth, .yScale = _H / kTileHeight},
            kSlide)
        .then([this, &copy, &replaced, id] {
            // The real layer is built and stacked before the copy goes, so no frame shows a gap.
            replaced = &buildLayer(sel_, id);
            restack();
            copy.remove();
            choosing_ = false;
            tween(buttons_group_).to({.y = 0}, kSlide);
        });
}

void ThemeCustomize::openLinePanel() {
    tween(buttons_group_).to({.y = -kBar}, kSlide);
    tween(*linee_campo_mod_).to({.y = _H / 2}, kSlide);
}

void ThemeCustomize::store() {
    // The line colour is read from the panel only now, so whatever it last showed is what gets
    // stored.
    const LineColorPanel& panel = *linee_campo_mod_;
    // A missing row stores nothing; the scene leaves all the same.
    (void)game.db.setAmbienceInUse(ambience_);
    (void)game.db.setMaskColors(kMaskColors);
    (void)game.db.setLineColor({panel.c(), panel.c2(), panel.c3(), panel.a()});
    leave("settings");
}

void ThemeCustomize::leave(const std::string& scene) {
    // Only the first call gets through; a later one finds the flag already set.
    if (std::exchange(leaving_, true)) return;
    if (gr_ != nullptr) gr_->remove();
    // Other methods test gr_ for null, so clearing it keeps them off the removed carousel.
    gr_ = nullptr;
    leaveUnderLoading(*this, scene);
}

}  // namespace scenes
