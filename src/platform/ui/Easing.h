#pragma once

namespace dv {

// Easing curves: progress 0..1 in, eased progress out (OutBack overshoots past 1).
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCirc, OutBack };

float ApplyEase(Ease ease, float t);

}  // namespace dv
