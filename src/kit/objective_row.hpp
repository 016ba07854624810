#pragma once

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

private:
    Image* st_p_;
};

ObjectiveRow& creaObiettivoMappa(Group& parent, const data::Database& db, data::Language language,
                                 const data::Objective& objective, float width, bool done);

std::string objectiveIcon(data::ObjectiveType type);

}  // namespace kit
