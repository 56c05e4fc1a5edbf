// What a display object inherits from its ancestors while the tree is drawn.
#pragma once

#include "engine/display/DisplayObject.h"

namespace engine {

struct RenderState {
  Transform toWindow;
  Rect clip;  // Window pixels.
  double alpha = 1;
  BlendMode blendMode = BlendMode::normal;
  ColorFilter filter;

  bool operator==(const RenderState&) const = default;

  [[nodiscard]] static bool shows(const DisplayObject& object) {
    return object.visible && object.alpha > 0 && object.scaleX != 0 && object.scaleY != 0;
  }

  // Whether anything of `area`, in the units of the object that has been entered, can be seen.
  [[nodiscard]] bool reaches(const Rect& area) const;

  // The state inside `child`.
  [[nodiscard]] RenderState enter(const DisplayObject& child) const;
  // The state of the children of the sprite that has been entered.
  [[nodiscard]] RenderState clippedBy(const Sprite& sprite) const;
};

}  // namespace engine
