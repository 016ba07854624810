#pragma once

#include "kit/social/photo_card.hpp"

namespace kit {

/// A player's line in a vertical table of standings; the player's own is in gold.
class StandingsRow : public PhotoCard {
public:
    StandingsRow(Group& parent, const game::Game& game, const data::User& user, int position,
                 bool own);

    void aggiorna(const data::User& user, int position);

    /// What stands in a row, from left to right.
    struct Columns {
        TextObject* pos;
        Node* icon;
        TextObject* name;
        TextObject* record;
        TextObject* punti;

        void layOut(float rowWidth) const;
    };

private:
    Columns columns_{};
};

/// The player just ahead of, or just behind, the player himself.
class NeighbourBox : public PhotoCard {
public:
    NeighbourBox(Group& parent, const game::Game& game, const data::User& user, int position);

    void aggiorna(const data::User& user, int position);

private:
    TextObject* pos_;
    TextObject* punti_;
};

StandingsRow& creaGruppoBuy(Group& parent, const game::Game& game, const data::User& user,
                            int position, const std::string& me);
/// A row of sample data, with the label for its position.
Gruppo& creaGruppoBuy2(Group& parent, const std::string& label);
NeighbourBox& creaPrimaEDopo(Group& parent, const game::Game& game, const data::User& user,
                             int position);

}  // namespace kit
