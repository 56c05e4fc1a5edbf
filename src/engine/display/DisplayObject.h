// The base of everything that is drawn or touched: a place in the tree, a transform and a look.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Owner.h"
#include "engine/core/Signal.h"
#include "engine/display/Touch.h"
#include "engine/display/Transform.h"

namespace engine {

class Renderer;
class Sprite;
struct RenderState;

enum class HAlign { left, center, right };
enum class VAlign { top, center, bottom };

// 0, 0.5 or 1: how far along a width or height the alignment lies.
constexpr double shareOf(HAlign align) { return static_cast<int>(align) / 2.0; }
constexpr double shareOf(VAlign align) { return static_cast<int>(align) / 2.0; }

enum class BlendMode {
  inherit,
  normal,
  none,  // For pictures without transparency. It counts as normal while the object is faded.
  add,
};

// Applied after the tint, to an object and to all that it holds. The default changes nothing.
struct ColorFilter {
  double saturation = 0;  // -1 is grey.
  double brightness = 0;  // -1 is black and 1 white.

  bool operator==(const ColorFilter&) const = default;
};

class DisplayObject : public Owner {
 public:
  // Leaves its parent.
  virtual ~DisplayObject();

  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double pivotX = 0;  // The point, in the object's own units, that lies at (x, y).
  double pivotY = 0;
  double rotation = 0;  // Radians, clockwise.
  double alpha = 1;     // At 0 the object still takes touches.
  bool visible = true;
  bool touchable = true;
  // Inside a sprite held still, it is left out of the kept picture and drawn afresh in every frame, in its
  // box, with what lies over it there, or on its own over the picture where nothing drawn after it does: for
  // what still moves when all around it stands. The picture is made again where what is left out changes.
  bool movesWhileStill = false;
  BlendMode blendMode = BlendMode::inherit;
  ColorFilter filter;
  std::string name;

  // Touches on this object and on anything inside it.
  Signal<const Touch&> onTouch;

  [[nodiscard]] Vec2 position() const { return {x, y}; }
  void setPosition(double newX, double newY);
  void setPosition(Vec2 point) { setPosition(point.x, point.y); }
  void setScale(double scale) { scaleX = scaleY = scale; }
  // Puts the pivot on the present bounds. It does not follow when they change.
  void alignPivot(HAlign horizontal = HAlign::center, VAlign vertical = VAlign::center);

  // The size in the parent's units, so scale and rotation count.
  [[nodiscard]] double width() const { return bounds().width; }
  [[nodiscard]] double height() const { return bounds().height; }
  // These set the scale, and keep its sign.
  void setWidth(double width);
  void setHeight(double height);

  // In the parent's units, in those of `space`, in its own, and on the stage.
  [[nodiscard]] Rect bounds() const { return boundsUnder(transform()); }
  [[nodiscard]] Rect bounds(const DisplayObject& space) const;
  [[nodiscard]] Rect localBounds() const { return boundsUnder({}); }
  [[nodiscard]] Rect globalBounds() const { return boundsUnder(globalTransform()); }

  // From its own units to the parent's, and to the stage's.
  [[nodiscard]] Transform transform() const;
  [[nodiscard]] Transform globalTransform() const;
  [[nodiscard]] Vec2 localToGlobal(Vec2 point) const { return globalTransform().apply(point); }
  [[nodiscard]] Vec2 globalToLocal(Vec2 point) const { return globalTransform().inverse().apply(point); }

  [[nodiscard]] Sprite* parent() const { return parent_; }
  // Only unlinks: see Sprite.
  void removeFromParent();

  // The topmost visible and touchable object at a point in this object's units, or null.
  [[nodiscard]] DisplayObject* hitTest(Vec2 localPoint);

  // What it shows beyond where: the same look in the same place draws the same, as far as the object itself
  // draws. A picture kept of a sprite held still is drawn again where a look in it changes.
  [[nodiscard]] virtual std::size_t look() const;
  // Inside a sprite held still, whether it is left out of the kept picture now and drawn afresh: what
  // `movesWhileStill`, and what changes of its own from frame to frame.
  [[nodiscard]] virtual bool moving() const { return movesWhileStill; }

 protected:
  DisplayObject() = default;

  // `seed` with `values` mixed in, for a look.
  template <class... Values>
  [[nodiscard]] static std::size_t mixed(std::size_t seed, const Values&... values) {
    ((seed ^= std::hash<Values>{}(values) + static_cast<std::size_t>(0x9E3779B97F4A7C15ULL) + (seed << 6U) +
              (seed >> 2U)),
     ...);
    return seed;
  }

  // The upright box around the content, mapped by `toSpace`.
  [[nodiscard]] virtual Rect boundsUnder(const Transform& toSpace) const = 0;
  // The hit test of an object that is visible and touchable.
  [[nodiscard]] virtual DisplayObject* objectAt(Vec2 localPoint);
  // `state` includes this object's own transform, alpha, blend mode and filter.
  virtual void draw(Renderer& renderer, const RenderState& state) = 0;
  // A widget's own reaction, ahead of the listeners of `onTouch`.
  virtual void handleTouch(const Touch& /*touch*/) {}

  // Lapses with the object, and not when it drops its callbacks.
  [[nodiscard]] const Owner& life() const { return life_; }

 private:
  friend class Sprite;
  friend class TouchRouter;

  Sprite* parent_ = nullptr;
  Sprite* keeper_ = nullptr;  // The sprite that owns it, if one does.
  Owner life_;
};

}  // namespace engine
