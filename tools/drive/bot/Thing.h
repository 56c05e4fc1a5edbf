// Something in the arena as the bot reads it: a box, where it is going, and what it means to the hero.
#pragma once

#include <algorithm>
#include <array>

#include "engine/scene/GameObject.h"

namespace drive {

// The frames that the bot looks ahead: those of its plan, and the flight of a shot fired at the end of it.
inline constexpr int FORESIGHT = 112;

// How much a thing matters. Any number between these will do as well.
namespace Danger {
inline constexpr double WARY = 0.03;     // Better avoided, but worth crossing for a good reason.
inline constexpr double HINDERS = 0.25;  // Only to escape a hit.
inline constexpr double HURTS = 1;
}  // namespace Danger

namespace Worth {
inline constexpr double TRIFLE = 0.6;  // A fruit.
inline constexpr double USUAL = 1;     // A cell to shoot at.
inline constexpr double GOOD = 3;      // A power-up, a boss's open eye.
inline constexpr double VITAL = 8;     // The level does not go on without it.
}  // namespace Worth

struct Thing {
  engine::GameObject* object = nullptr;  // Null for a mere place.
  engine::Vec2 size;
  std::array<engine::Vec2, FORESIGHT> path;  // Its middle, from this frame on.

  double danger = 0;  // Of touching it.
  double target = 0;  // The worth of shooting it.
  double prize = 0;   // The worth of touching it.
  // It counts only between these frames from now.
  int from = 0;
  int until = FORESIGHT;

  // Its object if that is a T, else null.
  template <class T>
  [[nodiscard]] T* as() const {
    return dynamic_cast<T*>(object);
  }

  [[nodiscard]] engine::Vec2 at(int frame) const { return path[std::min(frame, FORESIGHT - 1)]; }
  [[nodiscard]] bool countsAt(int frame) const { return frame >= from && frame <= until; }

  // Replaces its path with a straight one; `stride` is in units a frame.
  void moveBy(engine::Vec2 stride) {
    for (int frame = 1; frame < FORESIGHT; ++frame) path[frame] = path[frame - 1] + stride;
  }
};

}  // namespace drive
