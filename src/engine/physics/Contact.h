// What the owner of a body is told about the bodies that it meets.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class ContactListener;

struct Contact {
  ContactListener& other;
  bool sensor = false;  // An overlap that pushes nothing, as opposed to a collision.
  Vec2 normal;          // From the other body toward this one. Exactly on an axis when upright boxes collide.

  // The normal in degrees: -90 when this body lands on the other, 90 when the other is above it, 0 when the
  // other is on its left and 180 when on its right. Adding 0 turns a negative zero, and so -180, positive.
  [[nodiscard]] double angle() const { return toDegrees(Vec2{normal.x, normal.y + 0.0}.angle()); }

  // The other body's owner if it is a T, else null.
  template <class T>
  [[nodiscard]] T* otherAs() const {
    return dynamic_cast<T*>(&other);
  }
};

// Two bodies have one contact, however many of their boxes touch.
class ContactListener {
 public:
  virtual ~ContactListener() = default;

  // Both come once the step is over, ends first, and may do anything but step the space.
  virtual void handleBeginContact(const Contact&) {}
  virtual void handleEndContact(const Contact&) {}

  // Asked as a collision begins, in the middle of the step, so it must change nothing. When either side
  // refuses, the two pass through each other unreported until they have parted.
  [[nodiscard]] virtual bool handlePreContact(const Contact&) const { return true; }
};

}  // namespace engine
