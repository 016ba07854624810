/*
 * Sets out the older arcade's HUD in its playing places and then sends it out of sight. The
 * constructor stacks the points, the goals and the record down the left edge, hands the pieces to
 * slide_ and calls startOut last. From then on show rewrites the two lines, and retext tells
 * slide_ their new places.
 */
#include "scenes/earlier/arcade/older_hud.hpp"

#include "kit/arcade/digits.hpp"

namespace scenes {
namespace {

using namespace kit;

TextObject& scoreLine(Group& layer, const std::string& words, float size) {
    return creaTextGoal(layer, words, size, kOlderGold);
}

/// Its left edge at `left`, its centre at `y`.
template <class Piece>
Piece& leftAt(Piece& piece, float left, float y) {
    piece.setPosition(left + piece.width() * piece.xScale() / 2, y);
    return piece;
}

}  // namespace

OlderHud::OlderHud(Scene& scene, Group& layer, const play::FixedSounds& sounds, int errorChannel,
                   std::int64_t record)
    : marks(layer, scene._H, sounds, errorChannel, play::kOlderErrorMarks),
      points_text(leftAt(scoreLine(layer, "Points: 0", 38), 5, 0)),
      goals_text(scoreLine(layer, "Goals: 0", 22)),
      best_text(createImage(layer, "best_text.png", 165, 34.65F)),
      goals_best(createPuntiImage2(layer, record, 2, false)),
      pausa(at(createImage(layer, "tasto_pausa.png", 50, 50), scene._W - 30, 30)),
      slide_(scene._W, pausa) {
    // In its places in play, then out of sight.
    points_text.setY(5 + points_text.height() / 2);
    leftAt(goals_text, 5, points_text.y() + points_text.height() / 2 + goals_text.height() / 3);
    // The scale is set first because leftAt reads it: the centre goes to 5 + 165 * 0.75 / 2 =
    // 66.875.
    best_text.setScale(0.75F);
    leftAt(best_text, 5, goals_text.y() + goals_text.height() / 2 + 5 + 0.75F * 34.65F / 2);
    goals_best.setScale(0.6F);
    leftAt(goals_best, best_text.x() + best_text.width() * 0.75F / 2 + 5, best_text.y());
    for (Node* piece : marks.pieces()) slide_.add(*piece);
    // The casts give the list one element type for pieces of different classes.
    for (Node* piece : {static_cast<Node*>(&points_text), static_cast<Node*>(&goals_text),
                        static_cast<Node*>(&best_text), &goals_best}) {
        slide_.add(*piece);
    }
    slide_.startOut();
}

void OlderHud::show(int points, int goals) {
    retext(points_text, "Points: " + std::to_string(points));
    retext(goals_text, "Goals: " + std::to_string(goals));
}

void OlderHud::retext(TextObject& line, const std::string& words) {
    // The words change first, as the place depends on the new width: from 100 to 120 wide, the
    // centre moves from 55 to 65.
    line.aggiornaText(words);
    slide_.rehome(line, {5 + line.width() / 2, line.y()});
}

}  // namespace scenes
