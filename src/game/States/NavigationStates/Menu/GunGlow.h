// The light at the muzzle of a gun on the cover, with sparks that sweep to and fro.
#pragma once

#include "engine/display/Sprite.h"
#include "game/Prelude.h"

namespace game {

class GunGlow final : public Sprite {
 public:
  // The directions between which the sparks sweep.
  static constexpr double LEVEL = PI;
  static constexpr double LOWERED = PI - 0.7;

  GunGlow(double firstAngle, double secondAngle);
};

}  // namespace game
