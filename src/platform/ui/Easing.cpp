/*
 * Bends progress, clamped to 0..1 first, along the chosen curve; each curve runs from 0 to 1.
 */
#include "platform/ui/Easing.h"

#include <algorithm>
#include <cmath>

namespace dv {

float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::OutCirc: return std::sqrt(1 - std::pow(t - 1, 2.0f));
        case Ease::OutBack: {
            // Sets how far the curve passes its target: at t = 0.5 the result is already about
            // 1.088.
            constexpr float overshoot = 1.70158f;
            return 1 + (overshoot + 1) * std::pow(t - 1, 3.0f) + overshoot * std::pow(t - 1, 2.0f);
        }
    }
    return t;
}

}  // namespace dv
