#include "engine/display/Image.h"

#include <cmath>

#include "engine/display/Renderer.h"

namespace engine {

Rect Image::boundsUnder(const Transform& toSpace) const {
  return toSpace.apply(Rect{0, 0, texture.width(), texture.height()});
}

std::size_t Image::look() const {
  return mixed(DisplayObject::look(), texture ? &texture.frame() : nullptr, color, smoothing, wholePixels);
}

void Image::draw(Renderer& renderer, const RenderState& state) {
  if (!wholePixels || !texture) return renderer.drawTexture(state, texture, color, smoothing);
  RenderState placed = state;
  const Rect& place = texture.frame().place;
  const Vec2 corner = state.toWindow.apply(Vec2{place.x, place.y});
  placed.toWindow.origin = placed.toWindow.origin + Vec2{std::round(corner.x), std::round(corner.y)} - corner;
  renderer.drawTexture(placed, texture, color, smoothing);
}

}  // namespace engine
