/*
 * Advances the space by one fixed step, reporting contacts only after the results are read back,
 * so listeners find current positions.
 */
#include "engine/scene/Physics.h"

#include "engine/scene/PhysicsObject.h"

namespace engine {

void Physics::step() {
  for (PhysicsObject* object : objects_) object->writeToBody();
  space_.move(step_.count());
  for (PhysicsObject* object : objects_) object->readFromBody();
  space_.reportContacts();
}

}  // namespace engine
