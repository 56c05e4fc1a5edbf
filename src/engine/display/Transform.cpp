/*
 * Carries points and upright boxes between coordinate spaces by composing and inverting
 * transforms.
 */
#include "engine/display/Transform.h"

#include <algorithm>

namespace engine {

Rect Transform::apply(const Rect& rect) const {
  const Vec2 corner = apply(Vec2{rect.x, rect.y});
  const Vec2 across = xAxis * rect.width;
  const Vec2 down = yAxis * rect.height;
  // Edges that point left or up pull the corner with them. A quarter turn with axes (0, 1) and
  // (-1, 0) takes a 4 x 2 box at the origin to x = -2, y = 0, 2 wide and 4 high.
  return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
          corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
          std::abs(across.y) + std::abs(down.y)};
}

Transform Transform::operator*(const Transform& inner) const {
  return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
          apply(inner.origin)};
}

Transform Transform::inverse() const {
  const double area = determinant();
  if (area == 0) return {{}, {}, {}};
  Transform result{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
  // The result's origin is still zero here, so apply only turns and scales. It must be set last.
  result.origin = -result.apply(origin);
  return result;
}

Rect unionOf(const Rect& a, const Rect& b) {
  const double left = std::min(a.x, b.x);
  const double top = std::min(a.y, b.y);
  return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
}

Rect intersectionOf(const Rect& a, const Rect& b) {
  const double left = std::max(a.x, b.x);
  const double top = std::max(a.y, b.y);
  return {left, top, std::max(std::min(a.right(), b.right()) - left, 0.0),
          std::max(std::min(a.bottom(), b.bottom()) - top, 0.0)};
}

}  // namespace engine
