/*
 * Maps the share of time passed to progress: ease() answers for both ends itself and picks a curve
 * for what lies between. Each shape is written for one end only, and mirrored() and bothEnds()
 * derive the rest.
 */
#include "engine/core/Easing.h"

#include <cmath>

#include "engine/core/Geometry.h"

namespace engine {
namespace {

using Curve = double (*)(double);

double cubic(double t) { return t * t * t; }

double back(double t) {
  constexpr double OVERSHOOT = 1.70158;  // A tenth of the way.
  // Below zero until t is about 0.63: 0.5 gives about -0.088.
  return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

double elasticOut(double t) {
  constexpr double PERIOD = 0.3;
  // Just before 1 this is near 1.0005, so the exact end comes from ease().
  return 1 - std::exp2(-10 * t) * std::cos(2 * PI * t / PERIOD);
}

// A fall and three rebounds, each a quarter as high as the one before.
double bounceOut(double t) {
  // In this unit the landings fall at 1, 2, 2.5 and 2.75.
  const double u = t * 2.75;
  const auto arc = [u](double middle, double height) { return 1 - height + (u - middle) * (u - middle); };
  if (u < 1) return arc(0, 1);
  if (u < 2) return arc(1.5, 1.0 / 4);
  if (u < 2.5) return arc(2.25, 1.0 / 16);
  return arc(2.625, 1.0 / 64);
}

double mirrored(Curve curve, double t) { return 1 - curve(1 - t); }

// With cubic, 0.25 gives 0.0625 and 0.75 gives 0.9375.
double bothEnds(Curve curve, double t) { return t < 0.5 ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2; }

}  // namespace

double ease(Ease curve, double ratio) {
  if (ratio <= 0) return 0;
  if (ratio >= 1) return 1;
  switch (curve) {
    case Ease::linear: return ratio;
    case Ease::easeIn: return cubic(ratio);
    case Ease::easeOut: return mirrored(cubic, ratio);
    case Ease::easeInOut: return bothEnds(cubic, ratio);
    case Ease::easeInBack: return back(ratio);
    case Ease::easeOutBack: return mirrored(back, ratio);
    case Ease::easeInOutBack: return bothEnds(back, ratio);
    case Ease::easeOutElastic: return elasticOut(ratio);
    case Ease::easeInBounce: return mirrored(bounceOut, ratio);
    case Ease::easeOutBounce: return bounceOut(ratio);
  }
  return ratio;
}

}  // namespace engine
