/*
 * Computes the curves that tweens follow, as one function without state. Both ends are settled
 * before the switch, so the formulas see only progress strictly between 0 and 1 and the end values
 * carry no rounding error.
 */
#include "engine/easing.h"

#include <cmath>
#include <numbers>

namespace engine {

float ease(easing kind, float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return kind == easing::punch ? 0.0f : 1.0f;
    constexpr float pi = std::numbers::pi_v<float>;
    switch (kind) {
        case easing::linear: return t;
        case easing::in_quad: return t * t;
        case easing::out_quad: return 1.0f - (1.0f - t) * (1.0f - t);
        // The halves meet at t = 0.5, where both formulas give 0.5.
        case easing::in_out_quad: return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
        case easing::in_cubic: return t * t * t;
        case easing::out_cubic: return 1.0f - std::pow(1.0f - t, 3.0f);
        case easing::in_out_cubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
        case easing::in_out_sine: return -(std::cos(pi * t) - 1.0f) / 2.0f;
        case easing::out_back: {
            constexpr float c1 = 1.70158f, c3 = c1 + 1.0f;
            // Runs past 1 before settling: t = 0.5 gives about 1.09.
            return 1.0f + c3 * std::pow(t - 1.0f, 3.0f) + c1 * std::pow(t - 1.0f, 2.0f);
        }
        case easing::out_elastic: {
            constexpr float c4 = (2.0f * pi) / 3.0f;
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c4) + 1.0f;
        }
        case easing::out_bounce: {
            constexpr float n1 = 7.5625f, d1 = 2.75f;
            if (t < 1.0f / d1) return n1 * t * t;
            if (t < 2.0f / d1) {
                // Measures t from the middle of this bounce, where the curve dips to 0.75; at both
                // edges it is back at 1.
                t -= 1.5f / d1;
                return n1 * t * t + 0.75f;
            }
            if (t < 2.5f / d1) {
                t -= 2.25f / d1;
                return n1 * t * t + 0.9375f;
            }
            t -= 2.625f / d1;
            return n1 * t * t + 0.984375f;
        }
        case easing::punch:
            // Out and back again: a damped wobble that ends where it started.
            return std::sin(t * pi * 3.0f) * (1.0f - t);
    }
    // Reached only by a value that is none of the enumerators.
    return t;
}

}  // namespace engine
