#pragma once

#include <map>

#include "kit/social/social_list.hpp"

namespace kit {

/// Last week's winner, the challenges received and the player's matches, kept fresh by polling.
class GamesList : public SocialList {
public:
    struct Listeners {
        /// `loading` names a match to play: leave for it.
        std::function<void()> onPlay;
        /// After each poll: how many matches wait for the player.
        std::function<void(int)> onBadge;
    };

    GamesList(Group& parent, Scene& scene, Slider& slider, float minimumHeight,
              Listeners listeners);

    /// Follows the database; rows that stay slide to their new places.
    void aggiornaDati();

private:
    /// By match id.
    template <class Row>
    using Rows = std::map<std::int64_t, Row*>;

    void showWinner(std::span<const data::User> users);
    void showRequests(std::span<const data::Partita> requests, std::span<const data::User> users);
    void showMatches(std::span<const data::Partita> matches, std::span<const data::User> users);
    void slideIntoPlace(SocialRow& row, std::function<void()> action);

    void accept(const data::Partita& match);
    void play(const data::Partita& match, data::Side side);
    void collectPrize(int points);

    Listeners listeners_;
    TextObject& text_;
    Ref<Image> car_;
    Ref<WinnerRow> winner_;
    Rows<RequestRow> requests_;
    Rows<MatchRow> matches_;
};

GamesList& creaPartite(Slider& slider, Scene& scene, float minimumHeight,
                       GamesList::Listeners listeners);

}  // namespace kit
