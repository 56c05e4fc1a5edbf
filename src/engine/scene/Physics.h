// A screen's physics space, kept in step with the objects whose bodies are in it.
#pragma once

#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Space.h"

namespace engine {

class PhysicsObject;

class Physics {
 public:
  Physics(Vec2 gravity, Seconds step) : space_(gravity), step_(step) {}

  void step();

 private:
  friend class PhysicsObject;

  Space space_;
  Seconds step_;
  std::vector<PhysicsObject*> objects_;  // Those in play.
};

}  // namespace engine
