#pragma once

#include "data/level.hpp"
#include "kit/base.hpp"

namespace kit {

/// Shows whether a help is armed; it is not at first.
class ArmedBadge : public Gruppo {
public:
    explicit ArmedBadge(Group& parent);

    void show(bool armed);

private:
    Image& n_active_;
    Image& active_;
};

/// The button that arms a help for a level of this type, 50 across.
Gruppo& creaTastoAiuti(Group& parent, data::LimitType type);
ArmedBadge& creaNotificaActive(Group& parent);

}  // namespace kit
