#include "engine/physics/Space.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <mutex>

#include <chipmunk/chipmunk.h>

#include "engine/physics/Body.h"
#include "engine/physics/BoxPair.h"
#include "engine/physics/SweepIndex.h"
#include "platform/MutedStream.h"

namespace engine {
namespace {

// The overlap that is left between solid bodies, so that their contact lasts.
constexpr double SLOP = 0.1;
// What a step adds to an overlap is undone in that step. An older one (a body made inside another) eases out
// by this much a step.
constexpr double EASE_OUT = 2;

// What was decided when two boxes collided, and holds until they part. Their arbiter points at one of these.
struct Verdict {
  bool solid = true;
  std::optional<Vec2> axis;  // Nothing for tilted boxes, which take the library's normal.
};
constexpr std::array<Verdict, 6> VERDICTS{{{false, {}},
                                           {true, {}},
                                           {true, Vec2{0, -1}},
                                           {true, Vec2{0, 1}},
                                           {true, Vec2{-1, 0}},
                                           {true, Vec2{1, 0}}}};

const Verdict* verdictOf(const cpArbiter* arbiter) {
  return static_cast<const Verdict*>(cpArbiterGetUserData(arbiter));
}

void decide(cpArbiter* arbiter, bool solid, std::optional<Vec2> axis) {
  const auto matches = [&](const Verdict& verdict) {
    return solid ? verdict.solid && verdict.axis == axis : true;
  };
  cpArbiterSetUserData(arbiter,
                       const_cast<Verdict*>(&*std::find_if(VERDICTS.begin(), VERDICTS.end(), matches)));
}

cpBool clearVerdict(cpArbiter* arbiter, cpSpace* = nullptr, void* = nullptr) {
  cpArbiterSetUserData(arbiter, nullptr);
  return cpTrue;
}

Body& bodyOf(const cpBody* body) { return *static_cast<Body*>(cpBodyGetUserData(body)); }

Rect boundsOf(const cpShape* box) {
  const cpBB bounds = cpShapeGetBB(box);
  return {bounds.l, bounds.b, bounds.r - bounds.l, bounds.t - bounds.b};
}

bool isUpright(const Body& body) { return std::abs(std::remainder(body.rotation(), PI / 2)) < 1e-6; }

// The library's normals point from an arbiter's first shape toward its second.
Vec2 normalTowardFirst(const cpArbiter* arbiter) {
  const cpVect normal = cpArbiterGetNormal(arbiter);
  return {-normal.x, -normal.y};
}

void pushFirstOut(cpArbiter* arbiter, Vec2 normal, double depth) {
  cpContactPointSet contacts = cpArbiterGetContactPointSet(arbiter);
  contacts.normal = {-normal.x, -normal.y};
  for (int i = 0; i < contacts.count; ++i) {
    contacts.points[i].pointB = cpvsub(contacts.points[i].pointA, cpvmult(contacts.normal, depth));
  }
  cpArbiterSetContactPointSet(arbiter, &contacts);
}

void mixMaterials(cpArbiter* arbiter, const Material& first, const Material& second) {
  cpArbiterSetFriction(arbiter, std::sqrt(first.friction * second.friction));
  cpArbiterSetRestitution(arbiter, std::min(1.0, (first.elasticity + second.elasticity) / 2));
}

// Debian's Chipmunk prints a banner on standard output when the first space is made.
void swallowBanner() {
  const platform::MutedStream muted(stdout);
  cpSpaceFree(cpSpaceNew());
}

cpSpace* newSpace() {
  static std::once_flag banner;
  std::call_once(banner, swallowBanner);
  cpSpace* space = cpSpaceNew();
  useSweepIndex(space);
  return space;
}

}  // namespace

void Space::Free::operator()(cpSpace* space) const { cpSpaceFree(space); }

Space::Space(Vec2 gravity) : space_(newSpace()) {
  setGravity(gravity);
  cpSpaceSetCollisionSlop(space_.get(), SLOP);
  cpSpaceSetCollisionBias(space_.get(), 0);  // None of an overlap is left for later steps.

  cpCollisionHandler* handler = cpSpaceAddCollisionHandler(space_.get(), 0, 0);
  handler->userData = this;
  handler->beginFunc = clearVerdict;
  handler->preSolveFunc = [](cpArbiter* arbiter, cpSpace*, void* space) -> cpBool {
    return static_cast<Space*>(space)->meet(arbiter);
  };
}

void Space::setGravity(Vec2 gravity) { cpSpaceSetGravity(space_.get(), {gravity.x, gravity.y}); }

void Space::move(double dt) {
  dt_ = dt;
  contacts_.beginStep();
  cpSpaceStep(space_.get(), dt);
  applyPushes();
}

// Runs at every step for each two boxes that overlap, and answers whether they push each other.
bool Space::meet(cpArbiter* arbiter) {
  CP_ARBITER_GET_BODIES(arbiter, a, b);
  const bool swapped = bodyOf(a).serial_ > bodyOf(b).serial_;
  Body& first = bodyOf(swapped ? b : a);
  Body& second = bodyOf(swapped ? a : b);
  const double sign = swapped ? -1 : 1;

  if ((first.sensor || second.sensor) && first.filter().senses(second.filter())) {
    contacts_.record(first, second, true, normalTowardFirst(arbiter) * sign);
  } else if (first.filter().collidesWith(second.filter())) {
    return collide(arbiter, first, second, sign);
  }
  clearVerdict(arbiter);
  return false;
}

// `sign` is -1 when the arbiter has the two bodies the other way round, which may change between steps.
bool Space::collide(cpArbiter* arbiter, Body& first, Body& second, double sign) {
  CP_ARBITER_GET_SHAPES(arbiter, a, b);
  const BoxPair boxes{.first = boundsOf(sign > 0 ? a : b),
                      .second = boundsOf(sign > 0 ? b : a),
                      .motion = (first.velocity() - second.velocity()) * dt_};
  const Vec2 tiltedNormal = normalTowardFirst(arbiter) * sign;
  const bool upright = isUpright(first) && isUpright(second);

  if (!verdictOf(arbiter)) {
    const std::optional<Vec2> axis = upright ? boxes.normal() : std::nullopt;
    if (upright && !axis) return false;
    const Vec2 normal = axis.value_or(tiltedNormal);
    const bool solid = first.listener().handlePreContact({.other = second.listener(), .normal = normal}) &&
                       second.listener().handlePreContact({.other = first.listener(), .normal = -normal});
    decide(arbiter, solid, axis);
  }

  const auto& [solid, axis] = *verdictOf(arbiter);
  if (!solid) return false;
  if (axis && upright) {
    const double fresh = std::max(0.0, -boxes.motion.dot(*axis));
    pushFirstOut(arbiter, *axis * sign, std::min(boxes.depth(*axis), fresh + EASE_OUT));
  }
  mixMaterials(arbiter, first.material(), second.material());
  contacts_.record(first, second, false, axis.value_or(tiltedNormal));
  return true;
}

// The library would move bodies out of their overlaps only with the next step's motion. A body that is driven
// against a wall would then be drawn inside it, so they are moved now.
void Space::applyPushes() {
  const auto push = [](cpBody* body, void* dt) {
    if (cpBodyGetType(body) != CP_BODY_TYPE_DYNAMIC) return;
    const cpVect velocity = cpBodyGetVelocity(body);
    cpBodySetVelocity(body, cpvzero);
    cpBodyUpdatePosition(body, *static_cast<double*>(dt));
    cpBodySetVelocity(body, velocity);
  };
  cpSpaceEachBody(space_.get(), push, &dt_);
}

}  // namespace engine
