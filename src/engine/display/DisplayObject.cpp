/*
 * Places an object in its tree: it builds the local transform, chains it through the parents and
 * measures bounds and hit tests with the results. Sizes and pivots are derived from the current
 * bounds when they are set, and nothing is cached, so every query reflects the present fields.
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/Sprite.h"

namespace engine {

DisplayObject::~DisplayObject() { removeFromParent(); }

std::size_t DisplayObject::look() const {
  return mixed(0, alpha, blendMode, filter.saturation, filter.brightness);
}

void DisplayObject::setPosition(double newX, double newY) {
  x = newX;
  y = newY;
}

void DisplayObject::alignPivot(HAlign horizontal, VAlign vertical) {
  const Rect area = localBounds();
  pivotX = area.x + area.width * shareOf(horizontal);
  pivotY = area.y + area.height * shareOf(vertical);
}

void DisplayObject::setWidth(double width) {
  const double natural = localBounds().width;
  // A natural width of 50 with a scaleX of -1 and a requested 100 gives -2; an empty object keeps
  // its scale, which avoids a division by zero.
  if (natural > 0) scaleX = (scaleX < 0 ? -width : width) / natural;
}

void DisplayObject::setHeight(double height) {
  const double natural = localBounds().height;
  if (natural > 0) scaleY = (scaleY < 0 ? -height : height) / natural;
}

Rect DisplayObject::bounds(const DisplayObject& space) const {
  // Up to an ancestor the way is exact, and it is open even while the ancestor has a scale of 0.
  Transform toSpace;
  for (const DisplayObject* object = this; object; object = object->parent_) {
    if (object == &space) return boundsUnder(toSpace);
    toSpace = object->transform() * toSpace;
  }
  // Reached when `space` is no ancestor: the way then goes up to the root and back down through
  // the inverse.
  return boundsUnder(space.globalTransform().inverse() * toSpace);
}

Transform DisplayObject::transform() const {
  const Vec2 turn = rotation == 0 ? Vec2{1, 0} : Vec2::polar(1, rotation);
  const Vec2 xAxis = turn * scaleX;
  const Vec2 yAxis = Vec2{-turn.y, turn.x} * scaleY;
  // Shifts the origin so that the pivot lands on the position: unrotated, with x 100, pivotX 10
  // and scaleX 2, the origin lies at 80.
  return {xAxis, yAxis, position() - xAxis * pivotX - yAxis * pivotY};
}

Transform DisplayObject::globalTransform() const {
  return parent_ ? parent_->globalTransform() * transform() : transform();
}

void DisplayObject::removeFromParent() {
  if (parent_) parent_->removeChild(*this);
}

DisplayObject* DisplayObject::hitTest(Vec2 localPoint) {
  return visible && touchable ? objectAt(localPoint) : nullptr;
}

DisplayObject* DisplayObject::objectAt(Vec2 localPoint) {
  return localBounds().contains(localPoint) ? this : nullptr;
}

}  // namespace engine
