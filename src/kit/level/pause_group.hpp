#pragma once

#include "data/database.hpp"
#include "kit/base.hpp"

namespace kit {

/// A band of buttons across the screen under a card on its left half, both out of sight at first.
/// The scene makes the buttons pressable.
class PauseGroup : public Container {
public:
    explicit PauseGroup(Group& parent);

    Gruppo& btns;
    /// The card, laid out from its top-left corner.
    Gruppo& info;
    Image& resume;

    Tween slideIn();
    Tween slideOut();

protected:
    /// Adds a button to the band's bottom edge.
    Image& addButton(std::string_view file, float right);
};

/// Shows the level's objectives, and offers to leave it or start it again.
class LevelPauseGroup : public PauseGroup {
public:
    LevelPauseGroup(Group& parent, const data::Database& db, const data::Stars& metBefore,
                    const data::Livello& livello, data::Language language);

    Image& retry;
    Image& menu;
};

LevelPauseGroup& creaPauseGroup(Group& parent, const data::Database& db,
                                const data::Stars& metBefore, const data::Livello& livello,
                                data::Language language);

}  // namespace kit
