/*
 * Ties a body to its object: the object's values go into the body before a step, and place and
 * velocity come back after it. The body is enabled only while the object is in play.
 */
#include "engine/scene/PhysicsObject.h"

#include "engine/scene/Physics.h"
#include "engine/scene/State.h"

namespace engine {

PhysicsObject::PhysicsObject(State& state, std::string objectName, int layer, const BodyDef& def)
    : GameObject(std::move(objectName), layer),
      body(state.physics().space_, *this, def.type),
      physics_(state.physics()) {
  // Building an object does not put it in the space; setInPlay does.
  body.setEnabled(false);
  body.sensor = def.sensor;
  body.gravityScale = def.gravityScale;
  body.setFilter(def.filter);
  body.setMaterial(def.material);
  if (def.width > 0) resize(def.width, def.height);
}

// An object destroyed while in play has not been through setInPlay(false), so its pointer must be
// dropped here.
PhysicsObject::~PhysicsObject() { std::erase(physics_.objects_, this); }

void PhysicsObject::resize(double newWidth, double newHeight, Vec2 center) {
  size_ = {newWidth, newHeight};
  body.setBox(newWidth, newHeight, center);
}

void PhysicsObject::setInPlay(bool inPlay) {
  if (inPlay) {
    physics_.objects_.push_back(this);
  } else {
    std::erase(physics_.objects_, this);
    // A recycled object starts at rest.
    velocity = {};
  }
  body.setEnabled(inPlay);
}

// Only what has changed: moving a body makes the space index it anew.
void PhysicsObject::writeToBody() {
  if (body.position() != position()) body.setPosition(position());
  if (body.rotation() != rotation) body.setRotation(rotation);
  if (body.velocity() != velocity) body.setVelocity(velocity);
}

// Rotation is not read back: the object's own value stands, and writeToBody restores it before the
// next step.
void PhysicsObject::readFromBody() {
  setPosition(body.position());
  velocity = body.velocity();
}

}  // namespace engine
