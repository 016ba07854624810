/*
 * Reads and writes how the game looks: the ambience in use, the catalogue of ambiences, the albums
 * of balls and stripes, and the colours of the mask and the line. Nothing here inserts a row, so
 * the setters and unlocks change only rows that are already there. The ambience in use is stored
 * as given and brought back to the catalogue when it is read.
 */
#include <algorithm>

#include "data/connection.hpp"
#include "data/database.hpp"

namespace data {
namespace {

// The table's name is joined into the statement because SQL cannot bind an identifier; the callers
// pass fixed names. The album is a value, so it is bound.
std::vector<int> idsOf(Connection& sql, const std::string& table, int album) {
    const auto read = [](Row row) { return row.number("id"); };
    return sql.all(read, "SELECT id FROM " + table + " WHERE album = ? ORDER BY id", album);
}

/// A saved number that names no ambience of the catalogue (0, a text, NULL, one past the last)
/// reads as the first ambience, as a missing row does, so that every scene can draw it.
int named(const std::vector<int>& catalogue, int number) {
    return std::ranges::find(catalogue, number) != catalogue.end() ? number : Ambience{}.background;
}

AlbumBall readAlbumBall(Row row) {
    return {row.number("id"), row.number("mask1"), row.number("mask2"), row.flag("sbloccato")};
}

}  // namespace

Ambience Database::ambienceInUse() const {
    const auto read = [](Row row) {
        return Ambience{.background = row.number("background"),
                        .campo = row.number("campo"),
                        .porta = row.number("porta"),
                        .anim = row.number("anim"),
                        .ball = row.number("ball")};
    };
    Ambience ambience = sql_->first(read, "SELECT * FROM ambientation_in_use_000 WHERE id = 1")
                            .value_or(Ambience{});
    const std::vector<int> catalogue = sql_->all([](Row row) { return row.number("id"); },
                                                 "SELECT id FROM ambientation_of_game_000");
    // `campo` and `porta` fall back to the default background's number too. With a catalogue of 1
    // to 24, a saved `campo` of 99 is replaced and one of 24 is kept. `anim` is not checked and
    // keeps the number in the file.
    for (int* number : {&ambience.background, &ambience.campo, &ambience.porta}) {
        *number = named(catalogue, *number);
    }
    // Nor does a ball value below 1 name a ball.
    if (ambience.ball < 1) ambience.ball = Ambience{}.ball;
    return ambience;
}

bool Database::setAmbienceInUse(const Ambience& ambience) {
    // Stores the numbers without looking them up in the catalogue; `ambienceInUse` does that at
    // the next read.
    return sql_->update(
        "UPDATE ambientation_in_use_000 SET background = ?, campo = ?, porta = ?, anim = ?, "
        "ball = ? WHERE id = 1",
        ambience.background, ambience.campo, ambience.porta, ambience.anim, ambience.ball);
}

std::vector<AmbienceEntry> Database::ambiences() const {
    const auto read = [](Row row) {
        return AmbienceEntry{row.number("id"), row.text("name"), row.number("ball"),
                             row.nonZero("anim"), row.flag("sbloccato")};
    };
    return sql_->all(read, "SELECT * FROM ambientation_of_game_000 ORDER BY id");
}

bool Database::fieldUnlocked(int id) const {
    // Only a stored 1 means unlocked: for a number such as 0 or 2 the comparison itself gives 0.
    return sql_->number("SELECT sbloccato = 1 FROM ambientation_of_game_000 WHERE id = ?", id) != 0;
}

bool Database::unlockField(int id) {
    return sql_->update("UPDATE ambientation_of_game_000 SET sbloccato = 1 WHERE id = ?", id);
}

std::optional<AlbumBall> Database::albumBall(int id) const {
    return sql_->first(readAlbumBall, "SELECT * FROM balls_album_000 WHERE id = ?", id);
}

std::vector<AlbumBall> Database::albumBalls() const {
    return sql_->all(readAlbumBall, "SELECT * FROM balls_album_000 ORDER BY id");
}

bool Database::setMaskColors(const std::array<MaskColor, 3>& colors) {
    // The three layers change together: when the function returns false, because a layer has no
    // row, `writeIf` refuses the write and the colours already set in it are undone.
    return sql_->writeIf([&] {
        bool stored = true;
        for (int layer = 1; layer <= 3; ++layer) {
            // Rows are numbered from 1 and the array from 0, so row 3 takes `colors[2]`.
            const MaskColor& color = colors[layer - 1];
            // `run` stands before `&&`, so a layer that failed does not stop the next from being
            // tried, while `stored` stays false once one has failed.
            stored = sql_->run("UPDATE mask_000 SET red = ?, green = ?, blue = ? WHERE id = ?",
                               color.red, color.green, color.blue, layer) &&
                     stored;
        }
        return stored;
    }) == WriteResult::Done;
}

bool Database::ballAlbumUnlocked(int album) const {
    return sql_->number("SELECT sbloccato = 1 FROM balls_game_000 WHERE id = ?", album) != 0;
}

bool Database::unlockBallAlbum(int album) {
    return sql_->update("UPDATE balls_game_000 SET sbloccato = 1 WHERE id = ?", album);
}

std::vector<int> Database::ballsOfAlbum(int album) const {
    return idsOf(*sql_, "balls_game_000", album);
}

bool Database::stripeAlbumUnlocked(int album) const {
    // This table calls its flag `sbloc`, where the others call it `sbloccato`.
    return sql_->number("SELECT sbloc = 1 FROM strisce_album_000 WHERE id = ?", album) != 0;
}

bool Database::unlockStripeAlbum(int album) {
    return sql_->update("UPDATE strisce_album_000 SET sbloc = 1 WHERE id = ?", album);
}

std::vector<int> Database::stripesOfAlbum(int album) const {
    return idsOf(*sql_, "strisce_000", album);
}

LineColor Database::lineColor() const {
    const auto read = [](Row row) {
        return LineColor{row.fraction("red"), row.fraction("green"), row.fraction("blue"),
                         row.fraction("alpha")};
    };
    // Without row 1 the colour is the default one, so callers need no case for a missing row.
    return sql_->first(read, "SELECT * FROM linee_color_000 WHERE id = 1").value_or(LineColor{});
}

bool Database::setLineColor(const LineColor& color) {
    return sql_->update(
        "UPDATE linee_color_000 SET red = ?, green = ?, blue = ?, alpha = ? WHERE id = 1",
        color.red, color.green, color.blue, color.alpha);
}

}  // namespace data
