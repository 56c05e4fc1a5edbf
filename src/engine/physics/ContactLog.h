// Which bodies touch from one step to the next, so that their listeners are told of each beginning and end
// once, outside the step, in the order in which the contacts began.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Body;

class ContactLog {
 public:
  void beginStep();
  // A pair is always given in the same order. `normal` points from the second body toward the first.
  void record(Body& first, Body& second, bool sensor, Vec2 normal);
  void report();

  // Ends the contacts of `body`, and tells the other side of each.
  void withdraw(const Body& body);
  // Drops the contacts of `body` in silence.
  void forget(const Body& body);

 private:
  struct Touch {
    std::array<Body*, 2> bodies{};  // Null once forgotten; entries are erased only between steps.
    bool sensor = false;
    Vec2 normal;
    bool current = true;
    std::array<bool, 2> told{};  // Whether each side has heard it begin, and not yet end.
  };

  static void tell(Touch& touch, int side, bool begun);

  std::vector<Touch> touches_;
};

}  // namespace engine
