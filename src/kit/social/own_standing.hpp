#pragma once

#include "kit/level/fixed_group.hpp"
#include "kit/panel.hpp"
#include "kit/texts.hpp"

namespace kit {

/// The player's own rank and points, in a dark box.
class OwnStanding : public FixedGroup {
public:
    static constexpr Size kSize{110, 46};

    OwnStanding(Group& parent, int rank, int points);

    void aggiorna(int rank, int points);

private:
    void layOut();

    BackColorPanel& back_;
    TextObject& rank_;
    TextObject& points_;
};

OwnStanding& creaMieiDati(Group& parent, int rank, int points);

}  // namespace kit
