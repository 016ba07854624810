#pragma once

#include <string>

#include "kit/scene.hpp"

namespace scenes {

/// How the ambience chooser and editors leave: the loading overlay fades in, a moment passes,
/// and the world stands still for the next scene.
void leaveUnderLoading(kit::Scene& scene, const std::string& next);

}  // namespace scenes
