#pragma once

#include "play/rules.hpp"

namespace play {

/// Kicks a ball by `rule`: it counts as kicked, its curve starts afresh, and it spins by how far
/// from its centre `foot` lies. Its rings are its owner's to hide.
void kickBall(Ball& ball, Vec2 finger, Vec2 foot, const KickRule& rule);

}  // namespace play
