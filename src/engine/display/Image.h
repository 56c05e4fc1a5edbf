// A picture on the stage.
#pragma once

#include "engine/assets/Texture.h"
#include "engine/core/Color.h"
#include "engine/display/DisplayObject.h"

namespace engine {

class Image : public DisplayObject {
 public:
  explicit Image(Texture texture = {}) : texture(std::move(texture)) {}

  Texture texture;      // The image always has its size. Scale and pivot stay when it changes.
  Color color = WHITE;  // Multiplies the picture.
  bool smoothing = true;

  [[nodiscard]] std::size_t look() const override;

 protected:
  [[nodiscard]] Rect boundsUnder(const Transform& toSpace) const override;
  void draw(Renderer& renderer, const RenderState& state) override;
};

}  // namespace engine
