// Which bodies touch from one step to the next, so that their listeners are told of each beginning and end
// once, outside the step, in the order in which the contacts began.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <unordered_map>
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

  using Pair = std::array<Body*, 2>;
  struct PairHash {
    std::size_t operator()(const Pair& pair) const {
      const std::hash<Body*> hash;
      return hash(pair[0]) * 31 + hash(pair[1]);
    }
  };

  static void tell(Touch& touch, int side, bool begun);

  std::vector<Touch> touches_;
  // Where each pair's touch is, for each kind of touch: a crowded step records hundreds of them.
  std::array<std::unordered_map<Pair, std::size_t, PairHash>, 2> places_;
};

}  // namespace engine
