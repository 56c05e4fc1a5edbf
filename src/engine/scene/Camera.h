// Which part of a screen's world is shown, and how large.
#pragma once

#include <algorithm>

#include "engine/core/Geometry.h"

namespace engine {

// Left as it is made, a camera shows the world as it lies on the stage.
struct Camera {
  Rect viewport;  // The visible part of the stage.
  Vec2 focus;     // The point of the world that is shown in the middle of the viewport.
  double zoom = 1;

  // The largest zoom at which an area of this size is seen whole.
  void zoomFit(double width, double height) {
    zoom = std::min(viewport.width / width, viewport.height / height);
  }

  [[nodiscard]] Rect visibleWorld() const {
    const Vec2 size = Vec2{viewport.width, viewport.height} / zoom;
    return {focus.x - size.x / 2, focus.y - size.y / 2, size.x, size.y};
  }
};

}  // namespace engine
