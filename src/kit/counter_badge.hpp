#pragma once

#include "kit/texts.hpp"

namespace kit {

/// A number on a pill that grows with it, and is hidden at 0.
class CounterBadge : public Gruppo {
public:
    struct Look {
        std::string_view suffix;
        float height;
        float textSize;
        /// A number taller than this is scaled to `textSize`.
        float tallestText;
        /// When first built, a number wider than `firstThreshold` gets a middle piece that is
        /// `firstOverlap` narrower than itself.
        float firstThreshold;
        float firstOverlap;
    };

    CounterBadge(Group& parent, const Look& look, int count);

    void aggiorna(int count);

private:
    void layOut(float threshold, float overlap);

    Image& left_;
    Image& mid_;
    Image& right_;
    TextObject& text_;
};

CounterBadge& creaNotificaGrande(Group& parent, int count);
/// Half the size.
CounterBadge& creaNotifica(Group& parent, int count);

}  // namespace kit
