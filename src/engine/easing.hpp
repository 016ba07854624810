#pragma once

#include <cmath>

namespace engine {

/// Maps the share of a tween's time that has passed to the share of its way.
using Easing = float (*)(float);

inline float linear(float t) {
    return t;
}

inline float inQuad(float t) {
    return t * t;
}

inline float outQuad(float t) {
    return t * (2 - t);
}

inline float inExpo(float t) {
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

inline float outExpo(float t) {
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
}

}  // namespace engine
