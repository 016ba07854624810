/*
 * Builds the panels shown when a match is paused and when it ends, and picks the words for its
 * outcome. Both panels turn each side of the match into a `Player`, which looks the user up in the
 * database and carries the stored points, and both write the score through `scoreCell`. The
 * outcome is read from the same stored points, so a 0 there means waiting in the words as well as
 * in the score.
 */
#include "kit/match/match_panels.hpp"

#include "kit/panel.hpp"
#include "kit/player_photo.hpp"
#include "kit/texts.hpp"

namespace kit {
namespace {

constexpr float kMargin = 10;
constexpr float kPhotoSize = 50;
constexpr float kResultWidth = 350;

/// One side of a match. A player who is not among the stored friends has no name and no picture.
struct Player {
    Player(const game::Game& game, const data::Partita& partita, data::Side side)
        : points(partita.points(side)) {
        // An unknown user leaves both the name and the photo unset; a known one without a picture
        // still gets his name.
        const auto user = game.db.get_user(side == data::Side::First ? partita.g1 : partita.g2);
        if (user) name = user->name;
        if (user && user->foto) photoId = user->id;
    }

    std::string name;
    std::optional<std::string> photoId;
    /// As stored: the score plus 1, or 0 until he has played.
    int points;
};

// Stored points of 13 read "12 pt" and 1 reads "0 pt". A stored 0 must be caught first, or it
// would read "-1 pt".
TextObject& scoreCell(Group& parent, const Player& player, const data::TestiSfida& texts) {
    if (player.points == 0) return creaText(parent, texts.waiting, 16, rgb(190, 190, 190));
    return creaText(parent, std::to_string(player.points - 1) + " pt", 22);
}

/// A photo at the card's left edge with the name beside it.
void addPortrait(Gruppo& card, const game::Game& game, const Player& player, float y) {
    // On a card 200 wide this is 125: the name starts at 70, after the photo and two margins, and
    // ends at 195 at most.
    const float room = card.width() - kPhotoSize - 2 * kMargin - 5;
    const Image& foto =
        at(playerPhoto(card, game, player.photoId, kPhotoSize), kMargin + kPhotoSize / 2, y);
    TextObject& nome = creaTextGroup(card, player.name, 22, kWhite, room);
    // A name of three lines or more would stick out of the card.
    nome.setScale(std::min(1.0F, (kPhotoSize + kMargin) / nome.height()));
    at(nome, 0, y).setLeft(foto.box().right + kMargin);
}

/// Lays one player out from his own edge of the result panel, and returns the bottom of his name.
float addResultSide(Scene& scene, Group& panel, const data::Partita& partita, data::Side side,
                    const data::TestiSfida& texts) {
    // Measures the distance from the player's own edge, so one layout serves both sides: 10 puts
    // the left edge of the first at 10 and the right edge of the second at 340.
    const auto inset = [side](Node& node, float distance) {
        side == data::Side::First ? node.setLeft(distance) : node.setRight(kResultWidth - distance);
    };
    const Player player(scene.game, partita, side);
    Image& foto = playerPhoto(panel, scene.game, player.photoId, kPhotoSize);
    foto.setTop(kMargin);
    inset(foto, kMargin);

    const float scoreEdge = kPhotoSize + 2 * kMargin;
    TextObject& punti = at(scoreCell(panel, player, texts), 0, foto.y());
    // The room is 175 - 70 - 5 = 100, which keeps the score 5 short of the middle. The shrink
    // comes before `inset`, since the edge depends on the final width.
    shrinkToWidth(punti, kResultWidth / 2 - scoreEdge - 5);
    inset(punti, scoreEdge);

    TextObject& nome = creaText(panel, player.name, 18);
    nome.setTop(foto.box().bottom + 5);
    // Read before the shrink, so a long name does not move the separator that the caller places
    // below it.
    const float bottom = nome.box().bottom;
    shrinkToWidth(nome, kResultWidth / 2 - 2 * kMargin);
    inset(nome, kMargin);
    return bottom;
}

}  // namespace

// The order of the tests matters: two stored zeros are equal, but must give `wait` and not `par`.
// Points can be compared as stored, since both carry the same extra 1. Someone who is on neither
// side gets `par` once both have played. The result refers into `texts`, which must outlive it.
const std::string& outcomeText(const data::Partita& partita, const std::string& player,
                               const data::TestiSfida& texts) {
    if (partita.p1 == 0 || partita.p2 == 0) return texts.wait;
    if (partita.p1 == partita.p2 || !data::sideOf(partita, player)) return texts.par;
    return data::hasWon(partita, player) ? texts.win : texts.per;
}

PauseGroup& creaPauseGroupSfida(Scene& scene, const data::Partita& partita,
                                const data::TestiSfida& texts) {
    auto& panel = scene.add<PauseGroup>();
    panel.resume.setPosition(scene._W * 3 / 4, scene._H / 4);

    Gruppo& card = panel.info;
    const Size size{card.width(), card.height()};
    const Player first(scene.game, partita, data::Side::First);
    const Player second(scene.game, partita, data::Side::Second);
    // The photos are centred 35 from the top and 35 from the bottom of the card, which leaves the
    // middle for the scores on either side of the separator.
    addPortrait(card, scene.game, first, kMargin + kPhotoSize / 2);
    addPortrait(card, scene.game, second, size.height - kMargin - kPhotoSize / 2);

    const Box sep = separator(card, size.width, size.height / 2 - 5.5F).box();
    at(scoreCell(card, first, texts), size.width / 2, 0).setBottom(sep.top - kMargin);
    at(scoreCell(card, second, texts), size.width / 2, 0).setTop(sep.bottom + kMargin);
    return panel;
}

Gruppo& creaFineGroupSfida(Scene& scene, const data::Partita& partita,
                           const data::TestiSfida& texts, std::function<void()> onGone) {
    Gruppo& panel = creaGruppo(scene);
    const float namesEnd = addResultSide(scene, panel, partita, data::Side::First, texts);
    // This result is not needed: both names have the same size and top, so the first side's bottom
    // serves for both.
    addResultSide(scene, panel, partita, data::Side::Second, texts);
    const Box sep = separator(panel, kResultWidth, namesEnd + 2).box();
    panel.add<Line>(Vec2{kResultWidth / 2, kMargin}, Vec2{kResultWidth / 2, sep.top - kMargin},
                    Stroke{1, app_color});

    Image& menuBtn = createImage(panel, "tasto_select.png", 50, 50);
    menuBtn.setRight(kResultWidth - kMargin);
    menuBtn.setTop(sep.bottom + 5);

    // The id is copied into a string, because the `Me` it comes from is a temporary.
    const std::string me = scene.game.db.get_me().value_or(data::Me{}).id;
    TextObject& esito = at(creaText(panel, outcomeText(partita, me, texts), 18), 0, menuBtn.y());
    shrinkToWidth(esito, menuBtn.box().left - 2 * kMargin);
    esito.setLeft(kMargin);
    // The height is known only after the button is placed, so the back is made last and sent
    // behind the rest.
    creaBackColor3(panel, kResultWidth, menuBtn.box().bottom + kMargin).toBack();

    // On a screen 320 high, `y` first goes to 150 and then to 480: a short hop up before the drop.
    // `onGone` is chained last, so it runs after both moves.
    scene.pressable(menuBtn, Layer::Screen, [&panel, onGone = std::move(onGone)] {
        tween(panel)
            .to({.y = panel._H / 2 - 10}, 50ms, inQuad)
            .to({.y = panel._H + panel._H / 2}, 300ms, outQuad)
            .then(onGone);
    });
    return panel;
}

}  // namespace kit
