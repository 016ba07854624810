/*
 * Runs a settings block that shows the current language in a header and unfolds a grid of flags
 * beneath it. A tap on the header goes to toggle(), which animates the grid, separator and
 * background together. A tap on a flag goes to choose(), which moves the selector, stores the
 * language and then refreshes the header and the caller's texts. The map filled while the grid is
 * built gives both the header and the selector their data.
 */
#include "kit/menus/language_block.hpp"

#include "kit/menus/preferences.hpp"

namespace kit {
namespace {

constexpr float kHeaderTop = 5;
constexpr float kHeaderY = kHeaderTop + LanguageHeader::kHeight / 2;
constexpr float kHeaderBottom = kHeaderTop + LanguageHeader::kHeight;
constexpr float kFoldedHeight = kHeaderBottom + 10;
constexpr float kSeparatorTop = kHeaderBottom + 2;
constexpr float kGridTop = kSeparatorTop + 6;
// Small but not zero: the folded grid is a thin strip at the header's height, from which it grows.
constexpr float kSquashed = 0.01F;
constexpr int kColumns = 3;

std::string flagFile(data::Language language) {
    return "bandiera" + std::to_string(static_cast<int>(language)) + ".png";
}

}  // namespace

LanguageHeader::LanguageHeader(Group& parent, float right)
    : Group(parent),
      right_(right),
      back_(creaRect(*this, 0, kHeight)),
      bandiera_(
          at(createImage(*this, flagFile(data::Language::English), 40, kHeight), 20, kHeight / 2)),
      text_(at(creaText(*this, "", 18), 0, kHeight / 2)),
      fr_(at(createImage(*this, "freccia.png", 11, 20), 0, kHeight / 2)) {}

// Works from left to right, because each piece is placed from the box of the one before. The
// background's width comes out last, and the header then shifts so that its right edge stays at
// right_ however long the name is.
void LanguageHeader::show(const data::Lingua& lingua) {
    bandiera_.setPicture(flagFile(lingua.id));
    text_.aggiornaText(lingua.nome);
    text_.setLeft(bandiera_.box().right + 5);
    fr_.setX(text_.box().right + 10 + fr_.width() / 2);
    back_.aggiorna(fr_.x() + fr_.width() / 2 + 5, kHeight);
    setX(right_ - back_.width());
}

void LanguageHeader::highlight(bool on) {
    back_.setFill(on ? kWhite.withAlpha(0.4F) : kClear);
}

Tween LanguageHeader::turnArrow(float degrees) {
    return tween(fr_).to({.rotation = degrees}, 300ms);
}

// buildGrid() runs while sel_ is being initialised and fills choices_ and selector_. Both must
// stay declared before sel_ in the class; otherwise it would write to members not yet constructed,
// and selector_ would be reset to null afterwards.
LanguageBlock::LanguageBlock(Group& parent, Slider& list, float width, Scene& scene,
                             const std::string& title, std::function<void()> aggiorna)
    : Plate(parent),
      title1(*this, title, 18, BlockLabel::Hold::Centre, kHeaderY, width - 210),
      list_(list),
      scene_(scene),
      aggiorna_(std::move(aggiorna)),
      back_(creaBackColor3(*this, width, kFoldedHeight)),
      group_(at(add<LanguageHeader>(width - 10), 0, kHeaderTop)),
      sep_(hidden(separator(*this, width, kSeparatorTop))),
      sel_(hidden(at(buildGrid(width), width / 2, kHeaderY))) {
    back_.toBack();
    sel_.setYScale(kSquashed);
    setPlate({width, kFoldedHeight});

    const Choice& inUse = choices_.at(scene.language);
    group_.show(inUse.lingua);
    selector_->setPosition(inUse.place);

    PressOptions press = pressInList(list);
    press.show = [this](bool pressed) { group_.highlight(pressed); };
    scene.pressable(
        group_, Layer::Screen, [this] { toggle(); }, press);
}

Plate& LanguageBlock::buildGrid(float width) {
    // Three tiles and two gaps of 45 fill width - 20. A width of 410 gives tiles of 100 with
    // centres at 50, 195 and 340, and the last one ends at 390.
    const float size = (width - 110) / kColumns;
    auto& grid = add<Plate>();
    float height = 0;
    float extent = 0;
    for (const data::Lingua& lingua : scene_.game.db.languages()) {
        Gruppo& tile = creaGruppoLingua(grid, lingua, size);
        height = tile.height();
        // Ids count from 1 and decide the cell, whatever the order of the list: id 5 gives 4, so
        // row 1, column 1.
        const auto [row, column] = std::div(static_cast<int>(lingua.id) - 1, kColumns);
        tile.setPosition(size / 2 + static_cast<float>(column) * (size + 45),
                         height / 2 + static_cast<float>(row) * (height + 10));
        // Keeps the bottom of the last tile visited, so the list has to end with a language in the
        // lowest row.
        extent = tile.box().bottom + 10;
        choices_[lingua.id] = {lingua, tile.position()};
        scene_.pressable(
            tile, Layer::Screen, [this, id = lingua.id] { choose(id); }, pressInList(list_));
    }
    auto& selector = grid.add<RoundedRect>(size, height + 5, 5, kClear);
    selector.setStroke(640 / _W, rgb(255, 255, 255, 120));
    selector.toBack();
    selector_ = &selector;
    grid.setPlate({width - 20, extent});
    return grid;
}

// The plate keeps its folded size throughout, so the block's own position does not shift while its
// children grow. With a grid 200 high, the background goes from 47 to 45 + 200 + 10 = 255.
void LanguageBlock::toggle() {
    done_ = !done_;
    const float gridHeight = sel_.plate().height;
    const float height = done_ ? kGridTop + gridHeight + 10 : kFoldedHeight;
    const Pose unfolded{.y = kGridTop + gridHeight / 2, .yScale = 1, .alpha = 1};
    const Pose folded{.y = kHeaderY, .yScale = kSquashed, .alpha = 0};
    tween(sel_).to(done_ ? unfolded : folded, 200ms);
    tween(sep_).to({.alpha = done_ ? 1 : 0}, 200ms);
    back_.scaleHeight(height, 200ms);
    // The background grows about its centre; moving that to half the new height keeps its top edge
    // in place.
    tween(back_).to({.y = height / 2}, 200ms);
    // The arrow's 300ms outlast the 200ms tweens above, so the list is told once the block has its
    // new height.
    group_.turnArrow(done_ ? 90 : 0).then([this] {
        list_.cont();
        // A flag that starts a drag does not scroll the list, so the grid comes up by itself.
        if (done_) list_.bringIntoView(box().top, box().bottom);
    });
}

void LanguageBlock::choose(data::Language language) {
    // The folded grid is merely transparent and squashed, and its tiles keep their press handlers.
    if (!done_) return;
    moveSelector(language).then([this, language] {
        // On failure the selector returns to the language still stored, while the header and the
        // caller's texts have not been touched yet.
        if (!switchLanguage(scene_, language)) {
            moveSelector(scene_.game.db.language());
            return;
        }
        group_.show(choices_.at(language).lingua);
        aggiorna_();
    });
}

Tween LanguageBlock::moveSelector(data::Language language) {
    // at() throws for a language without a tile, so the stored language must be one of those
    // listed.
    const Vec2 place = choices_.at(language).place;
    return tween(*selector_).to({.x = place.x, .y = place.y}, 200ms);
}

LanguageBlock& creaLinguaBlock(Slider& list, float width, Scene& scene, const std::string& title,
                               std::function<void()> aggiorna) {
    return list.sl.add<LanguageBlock>(list, width, scene, title, std::move(aggiorna));
}

Gruppo& creaGruppoLingua(Group& parent, const data::Lingua& lingua, float size) {
    const float inner = size - 20;
    Gruppo& tile = creaGruppo(parent);
    // A tile of 100 has a flag 80 by 64, which leaves 10 free on either side.
    Image& band = at(createImage(tile, flagFile(lingua.id), inner, 0.8F * inner), size / 2, 0);
    band.setTop(3);
    TextObject& text = at(creaText(tile, lingua.nome, 18), size / 2, 0);
    text.setTop(band.box().bottom + 2);
    // Measured before the name shrinks, so that all tiles are equally high.
    creaRect(tile, size, text.box().bottom + 5).toBack();
    shrinkToWidth(text, inner);
    return tile;
}

}  // namespace kit
