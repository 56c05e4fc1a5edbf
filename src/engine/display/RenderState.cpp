/*
 * Carries the drawing state down the tree: enter() steps into an object, and clippedBy() then
 * narrows the clip for a sprite's children.
 */
#include "engine/display/RenderState.h"

#include <algorithm>

#include "engine/display/Sprite.h"

namespace engine {

bool RenderState::reaches(const Rect& area) const {
  const Rect shown = intersectionOf(toWindow.apply(area), clip);
  // Areas that only touch the clip's edge do not count.
  return shown.width > 0 && shown.height > 0;
}

// Saturations multiply as factors: -0.5 inside -0.5 gives 0.5 * 0.5 - 1 = -0.75.
RenderState RenderState::enter(const DisplayObject& child) const {
  return {.toWindow = toWindow * child.transform(),
          .clip = clip,
          .alpha = alpha * std::min(child.alpha, 1.0),
          .blendMode = child.blendMode == BlendMode::inherit ? blendMode : child.blendMode,
          .filter = {.saturation = (1 + filter.saturation) * (1 + child.filter.saturation) - 1,
                     .brightness = filter.brightness + child.filter.brightness}};
}

RenderState RenderState::clippedBy(const Sprite& sprite) const {
  RenderState state = *this;
  if (sprite.clipRect) state.clip = intersectionOf(clip, toWindow.apply(*sprite.clipRect));
  return state;
}

}  // namespace engine
