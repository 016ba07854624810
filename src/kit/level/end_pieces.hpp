#pragma once

#include <cstdint>
#include <string>

#include "data/level.hpp"
#include "kit/level/fixed_group.hpp"
#include "kit/texts.hpp"

namespace kit {

/// An objective on the end panel: how far the player has come, and its star or its reward.
class ResultRow : public FixedGroup {
public:
    /// Shows `words`, when there are any, in place of how far the player has come.
    ResultRow(Group& parent, const data::Objective& objective, std::int64_t reached, bool metBefore,
              std::string_view words = {});

    /// Pops the star out by `offset` times its height while the reward flies to `counterY` in the
    /// row's parent. The tween ends as both land.
    Tween animateStella(float offset, float counterY);

private:
    TextObject* tx3_;
    Image* st_p_;
};

/// Counts the golden balls just won.
class SoldiInfo : public FixedGroup {
public:
    explicit SoldiInfo(Group& parent);

    /// Shows `ss`, with a flourish.
    void aggiornaText();

    data::Count ss = 0;

private:
    Image& ball_;
    TextObject& text_;
};

ResultRow& creaObiettivo(Group& parent, const data::Objective& objective, std::int64_t reached,
                         bool metBefore, std::string_view words = {});
/// A number under its label, in a gold frame.
Gruppo& creaInfoPunt(Group& parent, const std::string& label, std::int64_t value);
SoldiInfo& creaSoldiInfo(Group& parent);

}  // namespace kit
