// A thing in a screen's world: it has a place, a layer and a view, and is updated once a frame.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Owner.h"
#include "engine/core/Time.h"
#include "engine/display/Sprite.h"

namespace engine {

// An object enters play through State::add or Pool::get, and leaves it at the end of the update in which
// `kill` is set. On leaving it drops the callbacks tied to it, so a recycled object starts with none. A
// listener that must last from one use to the next (on its own animation, say) is tied to `view` instead.
class GameObject : public Owner {
 public:
  explicit GameObject(std::string objectName = {}, int layer = 0);
  virtual ~GameObject();

  virtual void update(Seconds /*timeDelta*/) {}

  [[nodiscard]] Vec2 position() const { return {x, y}; }
  void setPosition(Vec2 point) {
    x = point.x;
    y = point.y;
  }

  // This object as a `T`, or null if it is none.
  template <class T>
  [[nodiscard]] T* as() {
    return dynamic_cast<T*>(this);
  }
  template <class T>
  [[nodiscard]] bool is() const {
    return dynamic_cast<const T*>(this) != nullptr;
  }

  std::string name;
  double x = 0;
  double y = 0;
  double rotation = 0;  // Radians.
  int group;            // The display layer; a higher one is drawn in front.
  bool kill = false;

  // The pictures, with the object's position as their origin. The view's own scale, alpha and so on are
  // the object's to use; the fields below act on top of them.
  Sprite view;
  double offsetX = 0;
  double offsetY = 0;
  double parallaxY = 1;   // At 0, y is measured from the top of the screen wherever the camera is.
  bool inverted = false;  // Mirrored left to right.
  bool visible = true;
  bool touchable = false;
  // Neither its place nor its look changes while play goes on under a pop-up, so it may be kept in the
  // picture of its layer: see State::holdStillUnder.
  bool standsStill = false;

 protected:
  // Called when the object has entered play, and when it has left it. Not called when the screen ends.
  virtual void onEnter() {}
  virtual void onLeave() {}

 private:
  friend class ObjectList;
  friend class State;

  virtual void setInPlay(bool /*inPlay*/) {}

  Sprite placement_;  // Holds `view` and lies in the layer.
};

}  // namespace engine
