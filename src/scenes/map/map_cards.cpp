/*
 * Builds the map's tutorial cards. A card gets a copy of the thing it explains, then arrows placed
 * against the copy's measured box, then words placed against the arrows. That order matters,
 * because each step reads edges that the step before has set. At the end `keepClear` fits some
 * texts around boxes they must not cover. The functions at the bottom ask the database what is
 * still due and merely queue cards; the calling scene starts the showing.
 */
#include "scenes/map/map_cards.hpp"

#include "kit/clearance.hpp"
#include "kit/map/level_panel.hpp"
#include "kit/tutorial.hpp"

namespace scenes {

using namespace kit;

namespace {

using Edge = TutorialOverlay::Edge;

/// The cards' rows among the stored tutorials.
enum Card { kWorld = 2, kStatePanel, kUnlock, kLevelBall, kLimit, kObjectives };

constexpr float kTextSize = 18;
constexpr float kMargin = 10;

// The enumerator's value is the key used in the database: `kWorld` is 2, `kStatePanel` 3, and so
// on up to `kObjectives` at 7. Inserting or reordering cards would therefore match stored records
// with the wrong cards.
bool due(const Scene& scene, Card card) {
    return !scene.game.db.tutorialDone(card);
}

// Comes back by value. Cards with several texts keep one copy; the others pass a member of the
// temporary, which lives until the full call has ended.
data::TestiSpiegazioni explanations(const Scene& scene) {
    return scene.game.db.get_testi_spiegazioni(scene.language);
}

Image& curvedArrow(TutorialOverlay& card) {
    return createImage(card.sp, "freccia_sp_90.png", 40, 41);
}

// Where a text stays put while it is fitted around what it must leave clear.
constexpr Vec2 kTopMiddle{0.5F, 0};
// The pairs are fractions of the text's own box, with y running downwards, so {0.5, 1} is the
// middle of the bottom edge.
constexpr Vec2 kBottomMiddle{0.5F, 1};
constexpr Vec2 kLeftMiddle{0, 0.5F};
constexpr Vec2 kTopRight{1, 0};
constexpr Vec2 kBottomRight{1, 1};

/// Writes in the room between an arrow and the screen's right edge.
Text& writeAfter(TutorialOverlay& card, const Node& arrow, float y, const std::string& words) {
    const float left = arrow.box().right;
    // On an overlay 480 wide, an arrow ending at 300 leaves 480 - 10 - 300 = 170 for the words.
    const float room = card.back.width() - kMargin - left;
    Text& text = at(card.write(words, kTextSize, room), 0, y);
    // The x of 0 given above is a placeholder. The left edge is set once the text exists, because
    // its width depends on the words.
    text.setLeft(left);
    return text;
}

/// Points down at something whose top is at `target`, from the upper right.
Text& pointDownAt(TutorialOverlay& card, Vec2 target, const std::string& words) {
    Image& arrow = at(curvedArrow(card), target.x, 0);
    // The arrow is placed by its bottom edge, so that it ends at the target whatever the picture's
    // height; the words then start level with its top.
    arrow.setBottom(target.y);
    return writeAfter(card, arrow, arrow.box().top, words);
}

/// The hint at the top of a card on the state view keeps off the panel's words.
void hintBesideTitle(TutorialOverlay& card, const StateInfo& panel) {
    // Screen boxes, because the panel lies in another group than the hint, and the two can be
    // compared only in common coordinates.
    const Box words[] = {panel.title.screenBox(), panel.tema_label.screenBox()};
    keepClear(card.addTapHint(Edge::Top), kTopMiddle, words);
}

// Collects the boxes that a card's words must not cover. Entries of `ob` may be null, and those
// add nothing.
std::vector<Box> readablePartsOfRows(const LevelPanel& panel) {
    std::vector<Box> parts;
    for (const ObjectiveRow* row : panel.ob) {
        if (row) std::ranges::copy(row->readableParts(), std::back_inserter(parts));
    }
    return parts;
}

/// Points from the left at a row of the state's panel.
void pointAtPanel(TutorialOverlay& card, const Node& row, const std::string& words) {
    const float y = row.screenCentre().y;
    Image& arrow = createImage(card.sp, "freccia_sp_corta.png", 30, 10);
    // Half of the arrow's width of 30 is taken off, so its right end lies at the middle of the
    // overlay.
    arrow.setPosition(card.back.width() / 2 - 15, y);
    const float right = arrow.box().left;
    // The rows lie too close together for a second line.
    Text& text = card.write(words, kTextSize, card.back.width());
    // The text is written across the full width to keep it on one line, then shrunk to the room
    // between the left margin and the arrow. Its right edge is set afterwards, since shrinking
    // changes the width.
    shrinkToWidth(text, right - kMargin);
    at(text, 0, y).setRight(right);
}

void queueStatePanelCard(Scene& scene, const StateView& view, const data::TestiVari& texts) {
    const data::TestiSpiegazioni words = explanations(scene);
    TutorialOverlay& card = scene.creaNewSpiegazione(kStatePanel);
    // Made from the same state and levels as the view's own panel, with the balance read again.
    // The arrows below aim at this copy's rows.
    const StateInfo& copy =
        creaStatoInfo(card.copies, view.state, view.livelli, scene.game.db.balance(), texts);
    pointAtPanel(card, copy.tema_label, words.tema_desc);
    pointAtPanel(card, copy.livelli_label, words.livelli_desc);
    pointAtPanel(card, *copy.prezzo_label, words.prezzo_desc);
    pointAtPanel(card, copy.soldi, words.soldi_desc);

    // The hint has the left half to itself. On a screen 480 wide it may take 230 and is centred at
    // 125, so it runs at most from 10 to 240, the middle of the screen.
    Text& hint = card.write(words.tap, kTextSize, scene._W / 2 - kMargin);
    at(hint, scene._W / 4 + 5, 0).setTop(5);
    card.setHint(hint, 500ms);
}

void queueUnlockCard(Scene& scene, const StateInfo& panel, const Node& button,
                     const data::TestiVari& texts) {
    TutorialOverlay& card = scene.creaNewSpiegazione(kUnlock);
    TextButton& copy = unlockButton(card.copies, texts);
    // The copy must stand over the real button before the arrow is made, since `pointAtPanel`
    // reads its height on the screen.
    copy.setPosition(button.screenCentre());
    pointAtPanel(card, copy, explanations(scene).sblocca);
    hintBesideTitle(card, panel);
}

// Explains the help button and the level's limit on one card. Both texts are kept off the same
// objective rows, so the rows' boxes are gathered once.
void queueLimitCard(Scene& scene, const data::Livello& livello, const data::TestiVari& texts) {
    const data::TestiSpiegazioni words = explanations(scene);
    TutorialOverlay& card = scene.creaNewSpiegazione(kLimit);
    const LevelPanel& copy = creaStatoSelect1(card.copies, scene, livello, texts);

    Image& toHelp = at(curvedArrow(card), 0, copy.tasto_aiuto.screenCentre().y);
    toHelp.setRotation(90);
    // The edge is set after the rotation, because turning the picture changes the box that the
    // edge belongs to.
    toHelp.setLeft(copy.box().right);
    Text& help = card.write(words.aiuti, kTextSize, scene._W / 3);
    help.setRight(toHelp.box().right);
    // Starts below whichever reaches lower, the arrow or the limit: with bottoms at 150 and 170
    // the text begins at 170.
    help.setTop(std::max(toHelp.box().bottom, copy.limit.screenBox().bottom));
    const std::vector<Box> rows = readablePartsOfRows(copy);
    // Holding the top right corner keeps the words under the arrow while they are fitted.
    keepClear(help, kTopRight, rows);

    // Turned by 270 degrees, the 80 by 10 picture stands 80 high and 10 wide.
    Image& toBanner = at(createImage(card.sp, "freccia_sp.png", 80, 10), scene._W / 2, 0);
    toBanner.setRotation(270);
    toBanner.setTop(copy.title_lev_desc.screenBox().bottom);
    Text& type = at(card.write(words.level_type, kTextSize, scene._W - 80), scene._W / 2, 0);
    type.setTop(toBanner.box().bottom);
    // A false result means that the words found no room below the arrow, so they move to its right
    // side and are fitted again from their left edge.
    if (!keepClear(type, kTopMiddle, rows)) {
        // Below the arrow lie the rows' words; beside its tip there is room between them.
        type.setLeft(toBanner.box().right + 4);
        type.setY(toBanner.box().bottom);
        keepClear(type, kLeftMiddle, rows);
    }
    const Box play[] = {copy.tasto_play.screenBox()};
    keepClear(card.addTapHint(Edge::Bottom), kBottomMiddle, play);
}

void queueObjectivesCard(Scene& scene, const data::Livello& livello, const data::TestiVari& texts) {
    const data::TestiSpiegazioni words = explanations(scene);
    TutorialOverlay& card = scene.creaNewSpiegazione(kObjectives);
    const LevelPanel& copy = creaStatoSelect2(card.copies, scene, livello, texts);

    Image& toRows = at(curvedArrow(card), 0, copy.ob[0]->screenCentre().y);
    toRows.setRotation(90);
    // Mirrored, unlike the arrow of the limit card, because here the words stand above the arrow
    // and not below it.
    toRows.setXScale(-1);
    toRows.setLeft(copy.box().right);
    Text& rows = card.write(words.obiettivi, kTextSize, scene._W / 2);
    rows.setRight(toRows.box().right);
    rows.setBottom(toRows.box().top);
    const Box help[] = {copy.tasto_aiuto.screenBox()};
    keepClear(rows, kBottomRight, help);

    const Box play = copy.tasto_play.screenBox();
    Image& toPlay = at(createImage(card.sp, "freccia_sp_corta.png", 40, 10), 0, play.centre().y);
    // Turned round to point left at Play, with the words following on its far side.
    toPlay.setRotation(180);
    toPlay.setLeft(play.right);
    writeAfter(card, toPlay, toPlay.y(), words.play);
    const Box title[] = {copy.title.screenBox()};
    keepClear(card.addTapHint(Edge::Top), kTopMiddle, title);
}

}  // namespace

// Shows the first state's picture with a locked-looking or open marker as `StateMarker` draws it
// for false, and points at the picture's top edge, 20 to the right of its middle.
void queueWorldCard(Scene& scene, const data::StatoPercorso& firstState) {
    if (!due(scene, kWorld)) return;
    TutorialOverlay& card = scene.creaNewSpiegazione(kWorld);
    const Box picture = statePicture(card.copies, firstState).box();
    card.copies.add<StateMarker>(firstState.tema, false)
        .setPosition(placeOn(picture, firstState.icon_x, firstState.icon_y));
    pointDownAt(card, {picture.centre().x + 20, picture.top}, explanations(scene).home_map);
    card.addTapHint(Edge::Top);
}

void queueStateCards(Scene& scene, const StateView& view, const data::TestiVari& texts) {
    if (due(scene, kStatePanel)) queueStatePanelCard(scene, view, texts);
    // A state without an unlock button gets at most the panel's card. The two are checked
    // separately, so having seen one does not hold back the other.
    const auto& button = view.stato_info.tasto_sbloc;
    if (button && due(scene, kUnlock)) queueUnlockCard(scene, view.stato_info, *button, texts);
}

void queueLevelBallCard(Scene& scene, const StateView& view) {
    // Empty until the levels' balls have been added, so this must be called after
    // `StateView::flyInLevels`.
    const std::optional<Vec2> place = view.firstBall();
    if (!place || !due(scene, kLevelBall)) return;
    TutorialOverlay& card = scene.creaNewSpiegazione(kLevelBall);
    const MapBall& copy = at(creaPallaMappa(card.copies, view.state.tema), place->x, place->y);
    Text& words =
        pointDownAt(card, {place->x + 15, copy.box().top}, explanations(scene).level_entry);
    const Box panel[] = {view.stato_info.screenBox()};
    // The left edge stays by the arrow while the words are fitted clear of the state's panel.
    keepClear(words, kLeftMiddle, panel);
    hintBesideTitle(card, view.stato_info);
}

void queueLevelPanelCards(Scene& scene, const data::Livello& livello,
                          const data::TestiVari& texts) {
    // The training level gets neither card, and nothing is marked as seen here, so both remain due
    // for the next ordinary level.
    if (livello.id == data::kTrainingLevel) return;
    if (due(scene, kLimit)) queueLimitCard(scene, livello, texts);
    if (due(scene, kObjectives)) queueObjectivesCard(scene, livello, texts);
}

}  // namespace scenes
