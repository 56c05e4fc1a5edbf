// A rectangle of one colour.
#pragma once

#include "engine/core/Color.h"
#include "engine/display/DisplayObject.h"

namespace engine {

class Quad : public DisplayObject {
 public:
  // The rectangle starts at the object's origin, and no method here resizes it.
  Quad(double width, double height, Color color = WHITE) : color(color), area_{0, 0, width, height} {}

  Color color;

  // The area is left out, as it does not change after construction.
  [[nodiscard]] std::size_t look() const override { return mixed(DisplayObject::look(), color); }

 protected:
  [[nodiscard]] Rect boundsUnder(const Transform& toSpace) const override { return toSpace.apply(area_); }
  void draw(Renderer& renderer, const RenderState& state) override;

 private:
  Rect area_;
};

}  // namespace engine
