// Which bodies meet which, and how.
#pragma once

#include <cstdint>

namespace engine {

// A set of collision categories, one bit each. The game names the bits.
using Categories = std::uint32_t;
inline constexpr Categories NO_CATEGORIES = 0;
inline constexpr Categories ALL_CATEGORIES = ~NO_CATEGORIES;

// Two bodies overlap freely when either is a sensor and they sense each other. Failing that they are solid to
// each other when they collide, sensor or not: so the hero passes through cells and still stands on the
// floor.
struct Filter {
  Categories collisionGroup = NO_CATEGORIES;
  Categories collisionMask = NO_CATEGORIES;
  Categories sensorGroup = NO_CATEGORIES;
  Categories sensorMask = NO_CATEGORIES;

  [[nodiscard]] constexpr bool collidesWith(const Filter& other) const {
    return (collisionMask & other.collisionGroup) != 0 && (other.collisionMask & collisionGroup) != 0;
  }
  [[nodiscard]] constexpr bool senses(const Filter& other) const {
    return (sensorMask & other.sensorGroup) != 0 && (other.sensorMask & sensorGroup) != 0;
  }
};

}  // namespace engine
