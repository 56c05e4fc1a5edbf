/*
 * Wraps a Chipmunk body and its box shapes, and keeps them in line with the enabled flag, type,
 * filter and material held here. The library's body points back to its wrapper, which is how the
 * space's callbacks and `fall` find it. Body and boxes are in the space just while enabled, and
 * mass follows from box area and density.
 */
#include "engine/physics/Body.h"

#include <chipmunk/chipmunk.h>

#include "engine/physics/Space.h"

namespace engine {
namespace {

// Lets through every pair that might meet in either way, which spares the rest the exact test.
cpShapeFilter coarseFilter(const Filter& filter) {
  // The two kinds of bits mix here, so a pair may pass by one's collision mask and the other's
  // sensor group. Space::meet then applies the exact filters.
  return cpShapeFilterNew(CP_NO_GROUP, filter.collisionGroup | filter.sensorGroup,
                          filter.collisionMask | filter.sensorMask);
}

cpBodyType toChipmunk(BodyType type) {
  if (type == BodyType::Static) return CP_BODY_TYPE_STATIC;
  return type == BodyType::Kinematic ? CP_BODY_TYPE_KINEMATIC : CP_BODY_TYPE_DYNAMIC;
}

void fall(cpBody* body, cpVect gravity, cpFloat damping, cpFloat dt) {
  const double scale = static_cast<const Body*>(cpBodyGetUserData(body))->gravityScale;
  cpBodyUpdateVelocity(body, cpvmult(gravity, scale), damping, dt);
}

}  // namespace

void Body::Free::operator()(cpBody* body) const { cpBodyFree(body); }

void Body::Free::operator()(cpShape* shape) const {
  // Still in the space when setBox clears an enabled body's boxes; the destructor has taken them
  // out beforehand.
  if (cpSpace* space = cpShapeGetSpace(shape)) cpSpaceRemoveShape(space, shape);
  cpShapeFree(shape);
}

Body::Body(Space& space, ContactListener& listener, BodyType type)
    : space_(space), listener_(listener), serial_(space.bodiesMade_++), body_(cpBodyNew(1, INFINITY)) {
  cpBodySetUserData(body_.get(), this);
  cpBodySetVelocityUpdateFunc(body_.get(), fall);
  setType(type);
  setEnabled(true);
}

Body::~Body() {
  if (enabled_) leaveSpace();
  space_.contacts_.forget(*this);
}

void Body::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled) return enterSpace();
  leaveSpace();
  // Comes last because listeners run here and may enable the body again, so it must be fully out
  // by now.
  space_.contacts_.withdraw(*this);
}

void Body::setType(BodyType type) {
  if (type == type_) return;
  type_ = type;
  if (enabled_) leaveSpace();
  cpBodySetType(body_.get(), toChipmunk(type));
  // The library resets the mass when a body turns dynamic, so it is set again before the body goes
  // back in.
  updateMass();
  if (enabled_) enterSpace();
}

void Body::addBox(double width, double height, Vec2 center) {
  // Takes half extents: 10 by 4 round (0, 0) spans -5 to 5 in x and -2 to 2 in y.
  const cpBB bounds = cpBBNewForExtents({center.x, center.y}, width / 2, height / 2);
  cpShape* box = boxes_.emplace_back(cpBoxShapeNew2(body_.get(), bounds, 0)).get();
  cpShapeSetFilter(box, coarseFilter(filter_));
  if (enabled_) cpSpaceAddShape(space_.space_.get(), box);
  area_ += width * height;
  updateMass();
}

void Body::setBox(double width, double height, Vec2 center) {
  // The contact log goes by bodies, not boxes, which lets a contact outlast the swap.
  boxes_.clear();
  area_ = 0;
  addBox(width, height, center);
}

std::vector<Rect> Body::boxes() const {
  const Vec2 origin = position();
  std::vector<Rect> all;
  for (const auto& box : boxes_) {
    // Worked out afresh, as the stored bounds may be older than the last setPosition or
    // setRotation.
    const cpBB bounds = cpShapeCacheBB(box.get());
    all.push_back({bounds.l - origin.x, bounds.b - origin.y, bounds.r - bounds.l, bounds.t - bounds.b});
  }
  return all;
}

void Body::setPosition(Vec2 position) {
  cpBodySetPosition(body_.get(), {position.x, position.y});
  reindex();
}

Vec2 Body::position() const {
  const cpVect position = cpBodyGetPosition(body_.get());
  return {position.x, position.y};
}

void Body::setRotation(double radians) {
  cpBodySetAngle(body_.get(), radians);
  reindex();
}

double Body::rotation() const { return cpBodyGetAngle(body_.get()); }

void Body::setVelocity(Vec2 velocity) { cpBodySetVelocity(body_.get(), {velocity.x, velocity.y}); }

Vec2 Body::velocity() const {
  const cpVect velocity = cpBodyGetVelocity(body_.get());
  return {velocity.x, velocity.y};
}

void Body::setFilter(const Filter& filter) {
  filter_ = filter;
  for (const auto& box : boxes_) cpShapeSetFilter(box.get(), coarseFilter(filter));
}

void Body::setMaterial(const Material& material) {
  material_ = material;
  updateMass();
}

void Body::enterSpace() {
  cpSpaceAddBody(space_.space_.get(), body_.get());
  for (const auto& box : boxes_) cpSpaceAddShape(space_.space_.get(), box.get());
}

void Body::leaveSpace() {
  for (const auto& box : boxes_) cpSpaceRemoveShape(space_.space_.get(), box.get());
  cpSpaceRemoveBody(space_.space_.get(), body_.get());
}

void Body::updateMass() {
  if (type_ != BodyType::Dynamic) return;
  const double mass = area_ * material_.density;
  // Without boxes the area is 0, and 1 stands in to keep the mass positive. A 10 by 4 box of
  // density 0.5 gets 20.
  cpBodySetMass(body_.get(), mass > 0 ? mass : 1);
  cpBodySetMoment(body_.get(), INFINITY);
}

// The step looks up where the moving bodies are by itself, but not the static ones.
void Body::reindex() {
  if (enabled_ && type_ == BodyType::Static) cpSpaceReindexShapesForBody(space_.space_.get(), body_.get());
}

}  // namespace engine
