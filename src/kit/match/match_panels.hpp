#pragma once

#include <functional>
#include <string>

#include "kit/level/pause_group.hpp"
#include "kit/scene.hpp"

namespace kit {

/// What the match has come to for this player, in words.
const std::string& outcomeText(const data::Partita& partita, const std::string& player,
                               const data::TestiSfida& texts);

/// Both players and their scores so far.
PauseGroup& creaPauseGroupSfida(Scene& scene, const data::Partita& partita,
                                const data::TestiSfida& texts);

/// Both players, their scores and the outcome. Its one button slides it away and runs `onGone`.
Gruppo& creaFineGroupSfida(Scene& scene, const data::Partita& partita,
                           const data::TestiSfida& texts, std::function<void()> onGone);

}  // namespace kit
