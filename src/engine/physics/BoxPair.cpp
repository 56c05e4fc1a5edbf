#include "engine/physics/BoxPair.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Boxes at rest on each other overlap a little, and up to this much they count as having been apart.
constexpr double GRAZE = 0.2;
// Neighbours on a grid overlap by rounding errors.
constexpr double ROUNDING = 0.01;

constexpr Vec2 UP{0, -1};
constexpr Vec2 DOWN{0, 1};
constexpr Vec2 LEFT{-1, 0};
constexpr Vec2 RIGHT{1, 0};
constexpr std::array AXES{UP, DOWN, LEFT, RIGHT};  // Vertical first: a landing wins over a corner.

}  // namespace

std::optional<Vec2> BoxPair::normal() const {
  const auto wasApart = [this](Vec2 axis) { return depth(axis) + motion.dot(axis) <= GRAZE; };
  auto axis = std::find_if(AXES.begin(), AXES.end(), wasApart);
  if (axis == AXES.end())
    axis = std::min_element(AXES.begin(), AXES.end(), [this](Vec2 a, Vec2 b) { return depth(a) < depth(b); });

  const Vec2 across{axis->y, axis->x};
  if (depth(*axis) <= ROUNDING || std::min(depth(across), depth(-across)) <= GRAZE) return std::nullopt;
  return *axis;
}

double BoxPair::depth(Vec2 normal) const {
  if (normal == UP) return first.bottom() - second.y;
  if (normal == DOWN) return second.bottom() - first.y;
  return normal == LEFT ? first.right() - second.x : second.right() - first.x;
}

}  // namespace engine
