// Tells on which side one upright box has run into another.
//
// The shortest way out of an overlap is often not the way in: a box that lands across the seam of two
// platforms is nearer the side of one of them, and a thin one that falls fast is nearer the floor's
// underside. So the side is taken from where the boxes were before they moved.
#pragma once

#include <optional>

#include "engine/core/Geometry.h"

namespace engine {

struct BoxPair {
  Rect first;
  Rect second;
  Vec2 motion;  // How far the first has just moved, relative to the second.

  // The axis along which the first must be pushed out, or nothing while the two only graze each other.
  [[nodiscard]] std::optional<Vec2> normal() const;
  // How far the first must move along the axis `normal` to be clear.
  [[nodiscard]] double depth(Vec2 normal) const;
};

}  // namespace engine
