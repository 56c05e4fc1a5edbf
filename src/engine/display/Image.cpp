/*
 * Gives an image its texture's size as bounds and passes its drawing to the renderer.
 */
#include "engine/display/Image.h"

#include "engine/display/Renderer.h"

namespace engine {

Rect Image::boundsUnder(const Transform& toSpace) const {
  return toSpace.apply(Rect{0, 0, texture.width(), texture.height()});
}

// The frame counts by its address, and an empty texture counts as null.
std::size_t Image::look() const {
  return mixed(DisplayObject::look(), texture ? &texture.frame() : nullptr, color, smoothing);
}

void Image::draw(Renderer& renderer, const RenderState& state) {
  renderer.drawTexture(state, texture, color, smoothing);
}

}  // namespace engine
