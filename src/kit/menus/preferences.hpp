#pragma once

#include "kit/scene.hpp"

// Each stores one of the player's settings and puts it into effect. When it cannot be stored, an
// alert says so, nothing changes and the result is false.
namespace kit {

bool switchMusic(Scene& scene, bool on);
bool switchEffects(Scene& scene, bool on);
bool switchPosting(Scene& scene, bool on);
bool switchLanguage(Scene& scene, data::Language language);

}  // namespace kit
