// The map from one coordinate space of the display tree to another, and what it does to rectangles.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

// The point (x, y) goes to origin + x * xAxis + y * yAxis.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  [[nodiscard]] Vec2 apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
  // The upright box around the mapped rectangle.
  [[nodiscard]] Rect apply(const Rect& rect) const;

  // First `inner`, then this.
  [[nodiscard]] Transform operator*(const Transform& inner) const;
  // A transform with a scale of 0 has no inverse: that answer maps everything to the origin.
  [[nodiscard]] Transform inverse() const;

  [[nodiscard]] double determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  [[nodiscard]] bool upright() const { return xAxis.y == 0 && yAxis.x == 0; }

  bool operator==(const Transform&) const = default;
};

[[nodiscard]] Rect unionOf(const Rect& a, const Rect& b);
// Of no size when they are apart.
[[nodiscard]] Rect intersectionOf(const Rect& a, const Rect& b);

}  // namespace engine
