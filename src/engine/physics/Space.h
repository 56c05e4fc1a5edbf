// The world in which bodies move and meet.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Geometry.h"
#include "engine/physics/ContactLog.h"

struct cpArbiter;
struct cpSpace;

namespace engine {

class Space {
 public:
  explicit Space(Vec2 gravity = {});
  Space(const Space&) = delete;
  Space& operator=(const Space&) = delete;

  void setGravity(Vec2 gravity);

  // Moves every body by its velocity and pushes solid bodies apart. Lengths are in stage units and `dt` is
  // in the seconds of the velocities.
  void move(double dt);
  // Follows each move: reports the contacts that ended, then those that began.
  void reportContacts() { contacts_.report(); }

 private:
  friend class Body;

  struct Free {
    void operator()(cpSpace* space) const;
  };

  bool meet(cpArbiter* arbiter);
  bool collide(cpArbiter* arbiter, Body& first, Body& second, double sign);
  void applyPushes();

  std::unique_ptr<cpSpace, Free> space_;
  ContactLog contacts_;
  std::uint64_t bodiesMade_ = 0;
  double dt_ = 0;
};

}  // namespace engine
