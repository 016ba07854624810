#pragma once

#include <array>
#include <string>

#include "data/database.hpp"
#include "kit/texts.hpp"

namespace kit {

/// One objective of a level: its icon, its words, and its star or the reward for earning it.
class ObjectiveRow : public Gruppo {
public:
    ObjectiveRow(Group& parent, const data::Objective& objective, const std::string& words,
                 float width, bool done);

    /// Pops the full star out by `offset` times its height and back, and jolts the row's parent.
    void animateStella(float offset);
    /// Where its words and its star lie on the screen: what a note beside the row must not cover.
    std::array<Box, 2> readableParts() const { return {words_->screenBox(), st_p_->screenBox()}; }

private:
    TextObject* words_;
    Image* st_p_;
};

ObjectiveRow& creaObiettivoMappa(Group& parent, const data::Database& db, data::Language language,
                                 const data::Objective& objective, float width, bool done);

std::string objectiveIcon(data::ObjectiveType type);

}  // namespace kit
