#pragma once

#include "kit/level/fixed_group.hpp"
#include "kit/social/players.hpp"

namespace kit {

/// A row of the tournament's lists, with a gold line along its bottom. The list places it and gives
/// its button an action; `aggiornaDati` makes a new button, which ends a press on the old one.
class SocialRow : public FixedGroup {
public:
    static constexpr float kHeight = 40;

    SocialRow(Group& parent, float width);

    /// The action button, if the row has one.
    Ref<Image> ic;

    /// Replaces the button with one at the row's right end.
    void setButton(std::string_view file);
    void removeButton();
    /// Replaces the picture at the row's left end.
    void setPhoto(const game::Game& game, const data::User& user);
    /// Adds a text that fits between `left` and `left + room`.
    void addText(const std::string& string, float size, float left, float room);

private:
    Ref<Image> foto_;
};

/// A challenge that waits to be accepted.
class RequestRow : public SocialRow {
public:
    RequestRow(Group& parent, const game::Game& game, const data::User& challenger, float width,
               const data::TestiVari& texts);

    void aggiornaDati(const data::User& challenger);

private:
    const game::Game& game_;
    std::optional<std::string> last_foto;
};

/// An accepted match: the challenger on the left, the challenged on the right.
class MatchRow : public SocialRow {
public:
    struct Players {
        const data::User& g1;
        const data::User& g2;
        /// The player's own side.
        data::Side me;
    };

    MatchRow(Group& parent, const game::Game& game, const data::Partita& match,
             const Players& players, float width, const data::TestiVari& texts);

    void aggiornaDati(const data::Partita& match, const Players& players);

private:
    Node& addScore(const data::Partita& match, data::Side side, bool own);

    const game::Game& game_;
    std::string waiting_;
    /// All that `aggiornaDati` builds afresh.
    Group& sides_;
};

/// Last week's winner; with the prize button while the player has the prize to collect.
class WinnerRow : public SocialRow {
public:
    WinnerRow(Group& parent, const game::Game& game, float width, const std::string& label,
              const data::User& winner, bool prizeWaits);

    void aggiornaDati(const data::User& winner, bool prizeWaits);

private:
    const game::Game& game_;
};

RequestRow& creaOggettoRichieste(Group& parent, const game::Game& game,
                                 const data::User& challenger, float width,
                                 const data::TestiVari& texts);
MatchRow& creaOggettoPartite(Group& parent, const game::Game& game, const data::Partita& match,
                             const MatchRow::Players& players, float width,
                             const data::TestiVari& texts);
WinnerRow& creaRowVincitore(Group& parent, const game::Game& game, float width,
                            const std::string& label, const data::User& winner, bool prizeWaits);
/// A friend, with the button that challenges him. His picture is loaded after `photoDelay`.
SocialRow& creaOggettoAmici(Group& parent, const game::Game& game, const data::User& user,
                            float width, Millis photoDelay = 0ms);
SocialRow& creaRowInvita(Group& parent, float width, const std::string& text);

}  // namespace kit
