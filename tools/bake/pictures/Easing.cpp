/*
 * Looks up a curve by its name in a fixed table. Apart from rounding, each curve gives 0 at 0 and
 * 1 at 1, but some leave that range in between.
 */
#include "bake/pictures/Easing.h"

#include <cmath>
#include <map>
#include <numbers>

namespace bake {
namespace {

using std::numbers::pi;

double windUp(double t) {
  constexpr double OVERSHOOT = 1.70158;  // Goes 10 % beyond.
  return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

/// A fall and three ever smaller hops, as four arcs of one parabola.
double bounce(double t) {
  const double x = t * 2.75;
  // Reaches 1 at `middle` ± `halfWidth` and dips to 1 - halfWidth² between, so neighbours meet at
  // 1. The second arc spans x from 1 to 2 and dips to 0.75.
  const auto arc = [x](double middle, double halfWidth) {
    return 1 - halfWidth * halfWidth + (x - middle) * (x - middle);
  };
  return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5, 0.5) : x < 2.5 ? arc(2.25, 0.25) : arc(2.625, 0.125);
}

const std::map<std::string_view, Easing> EASINGS = {
    {"linear", [](double t) { return t; }},
    {"smooth", [](double t) { return (1 - std::cos(t * pi)) / 2; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"windup", windUp},
    {"back", [](double t) { return 1 - windUp(1 - t); }},
    {"elastic", [](double t) { return 1 - std::exp2(-5 * t) * (1 - t) * std::cos(t * 5 * pi); }},
    {"bounce", bounce},
    {"step", [](double t) { return std::floor(t); }},
};

}  // namespace

Easing findEasing(std::string_view name) {
  const auto found = EASINGS.find(name);
  return found == EASINGS.end() ? nullptr : found->second;
}

}  // namespace bake
