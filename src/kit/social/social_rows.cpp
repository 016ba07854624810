/*
 * Builds the rows of the tournament's lists from a shared base that holds a picture at the left
 * end, a button at the right and text between them. Pictures and buttons are replaced whole, not
 * edited. Match and winner rows are filled by `aggiornaDati` from their constructors too, so the
 * first filling and later refreshes take the same path.
 */
#include "kit/social/social_rows.hpp"

namespace kit {
namespace {

/// Of pictures and buttons.
constexpr float kIcon = 40;
/// From a row's end to the centre of the icon there, and to the text after it.
constexpr float kIconInset = 5 + kIcon / 2;
// The icon covers 5 to 45 from the row's end, and the text begins at 50.
constexpr float kTextInset = 10 + kIcon;
constexpr float kMiddle = SocialRow::kHeight / 2;
constexpr const char* kPlayButton = "tasto_resume.png";

}  // namespace

SocialRow::SocialRow(Group& parent, float width) : FixedGroup(parent, width, kHeight) {
    creaRect(*this, width, 1, app_color).setBottom(kHeight);
}

void SocialRow::setButton(std::string_view file) {
    // The old button goes first, so calling this again does not pile buttons up.
    removeButton();
    ic = at(createImage(*this, file, kIcon, kIcon), width() - kIconInset, kMiddle);
    ic->toBack();
}

void SocialRow::removeButton() {
    if (ic) ic->remove();
}

void SocialRow::setPhoto(const game::Game& game, const data::User& user) {
    if (foto_) foto_->remove();
    foto_ = at(userPhoto(*this, game, user, kIcon), kIconInset, kMiddle);
    foto_->toBack();
}

void SocialRow::addText(const std::string& string, float size, float left, float room) {
    // The text is centred in its room, not set against its left edge. With left 50 and room 200
    // its centre is at 150.
    at(fittedText(*this, string, size, {room, kHeight - 2}), left + room / 2, kMiddle);
}

RequestRow::RequestRow(Group& parent, const game::Game& game, const data::User& challenger,
                       float width, const data::TestiVari& texts)
    : SocialRow(parent, width), game_(game), last_foto(challenger.foto) {
    setPhoto(game, challenger);
    addText(displayName(challenger.name) + texts.richiesta, 11, kTextInset, width - 2 * kTextInset);
    setButton(kPlayButton);
}

void RequestRow::aggiornaDati(const data::User& challenger) {
    // The picture is rebuilt only for a photo that is present and new; a challenger without one
    // keeps the picture already there. The text stays as it was built.
    if (challenger.foto && challenger.foto != last_foto) {
        last_foto = challenger.foto;
        setPhoto(game_, challenger);
    }
    setButton(kPlayButton);
}

MatchRow::MatchRow(Group& parent, const game::Game& game, const data::Partita& match,
                   const Players& players, float width, const data::TestiVari& texts)
    : SocialRow(parent, width), game_(game), waiting_(texts.waiting), sides_(add<Group>()) {
    sides_.toBack();
    at(creaText(*this, "-", 12), width / 2, kMiddle);
    aggiornaDati(match, players);
}

void MatchRow::aggiornaDati(const data::Partita& match, const Players& players) {
    // Pictures, scores and the play button all live in this group, so one call clears the last
    // state before the new one is built.
    sides_.clear();
    at(userPhoto(sides_, game_, players.g1, kIcon), kIconInset, kMiddle);
    at(userPhoto(sides_, game_, players.g2, kIcon), width() - kIconInset, kMiddle);

    // The space between a picture and the row's middle. In a row 300 wide it runs from 45 to 150,
    // so the gap is 105, a score is centred at 97.5 and may be 97 wide.
    const float gap = width() / 2 - kIcon - 5;
    for (const data::Side side : {data::Side::First, data::Side::Second}) {
        Node& score = addScore(match, side, side == players.me);
        shrinkToWidth(score, gap - 8);
        score.setPosition(width() / 2 + (side == data::Side::First ? -gap : gap) / 2, kMiddle);
    }
}

// Points are stored one higher than they are shown, which leaves 0 to mean that the side has not
// played. A stored 1 is shown as 0.
Node& MatchRow::addScore(const data::Partita& match, data::Side side, bool own) {
    const int points = match.points(side);
    if (points == 0) {
        if (!own) return creaText(sides_, waiting_, 12, rgb(190, 190, 190));
        // The player's own turn: the play button stands where his score will be and becomes the
        // row's action button.
        ic = createImage(sides_, kPlayButton, kIcon, kIcon);
        return *ic;
    }
    const int others = side == data::Side::First ? match.p2 : match.p1;
    const std::string score = std::to_string(points - 1);
    // With one side still to play there is no winner to colour; the player's own score is merely
    // larger.
    if (others == 0) return creaText(sides_, score, own ? 16 : 14);
    // Stored points of 8 and 5 give a coloured 7 at size 16 and a plain 4 at size 14. In a draw
    // both are plain.
    return points > others ? creaText(sides_, score, 16, app_color) : creaText(sides_, score, 14);
}

WinnerRow::WinnerRow(Group& parent, const game::Game& game, float width, const std::string& label,
                     const data::User& winner, bool prizeWaits)
    : SocialRow(parent, width), game_(game) {
    // The label runs from 50 to 60 short of the row's end, which leaves 15 before the button
    // whether or not it is there.
    addText(withoutColon(label), 10, kTextInset, width - 70 - kIcon);
    aggiornaDati(winner, prizeWaits);
}

void WinnerRow::aggiornaDati(const data::User& winner, bool prizeWaits) {
    setPhoto(game_, winner);
    prizeWaits ? setButton("tasto_regalo.png") : removeButton();
}

RequestRow& creaOggettoRichieste(Group& parent, const game::Game& game,
                                 const data::User& challenger, float width,
                                 const data::TestiVari& texts) {
    return parent.add<RequestRow>(game, challenger, width, texts);
}

MatchRow& creaOggettoPartite(Group& parent, const game::Game& game, const data::Partita& match,
                             const MatchRow::Players& players, float width,
                             const data::TestiVari& texts) {
    return parent.add<MatchRow>(game, match, players, width, texts);
}

WinnerRow& creaRowVincitore(Group& parent, const game::Game& game, float width,
                            const std::string& label, const data::User& winner, bool prizeWaits) {
    return parent.add<WinnerRow>(game, width, label, winner, prizeWaits);
}

SocialRow& creaOggettoAmici(Group& parent, const game::Game& game, const data::User& user,
                            float width, Millis photoDelay) {
    auto& row = parent.add<SocialRow>(width);
    // The user is captured by copy because the timer may fire after the caller's object is gone.
    // The game is captured by reference and must still exist then.
    row.after(photoDelay, [&row, &game, user] { row.setPhoto(game, user); });
    row.addText(displayName(user.name), 14, kTextInset, width - 2 * kTextInset);
    row.setButton(kPlayButton);
    return row;
}

SocialRow& creaRowInvita(Group& parent, float width, const std::string& text) {
    auto& row = parent.add<SocialRow>(width);
    // There is no picture here, so the text starts at 10 and ends 15 before the button.
    row.addText(text, 14, 10, width - 70);
    row.setButton("tasto_facebook.png");
    return row;
}

}  // namespace kit
