// A game object with a body.
#pragma once

#include "engine/physics/Body.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Physics;
class State;

struct BodyDef {
  BodyType type = BodyType::Dynamic;
  double width = 0;  // Of a box centred on the object. At 0 the subclass adds its own boxes.
  double height = 0;
  Filter filter;
  Material material;
  bool sensor = false;
  double gravityScale = 1;
};

// `x`, `y`, `rotation` and `velocity` are plain values: set or tween them freely. The body takes them before
// each step, and they are read back from it before the contacts are reported. The body is in the space for
// as long as the object is in play.
class PhysicsObject : public GameObject, public ContactListener {
 public:
  PhysicsObject(State& state, std::string objectName, int layer, const BodyDef& def);
  ~PhysicsObject() override;

  [[nodiscard]] double width() const { return size_.x; }
  [[nodiscard]] double height() const { return size_.y; }
  // Gives the body a single box of this size, with its middle at `center` from the object's position.
  void resize(double newWidth, double newHeight, Vec2 center = {});

  Vec2 velocity;  // Per second of the physics space, whose time need not be the frame's.
  Body body;      // For the filter, the material and further boxes; not for position and velocity.

 private:
  friend class Physics;

  void setInPlay(bool inPlay) final;
  void writeToBody();
  void readFromBody();

  Physics& physics_;
  Vec2 size_;
};

// The object on the other side of a contact. Every body of a screen belongs to one.
inline PhysicsObject& otherOf(const Contact& contact) { return static_cast<PhysicsObject&>(contact.other); }

}  // namespace engine
