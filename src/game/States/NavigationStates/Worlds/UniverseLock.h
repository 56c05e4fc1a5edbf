// The lock on a world of the carousel, which shows what opens it: stars, or for the last world eight bosses.
#pragma once

#include "engine/display/Sprite.h"
#include "game/Prelude.h"
#include "game/Words.h"

namespace game {

class UniverseLock final : public Sprite {
 public:
  explicit UniverseLock(World world);

  // Whether the player has earned the world.
  [[nodiscard]] static bool gives(World world);

 private:
  void addStarLock(World world);
  void addBossLock(int beaten);
};

}  // namespace game
