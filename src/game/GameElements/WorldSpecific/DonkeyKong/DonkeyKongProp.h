// The base of what stands about on the building site without a body: ladders and oil barrels.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/Prelude.h"

namespace game {

class DonkeyKongGameState;

class DonkeyKongProp : public GameObject {
 public:
  // Drops it into place, this long after the level's platforms begin to appear.
  void pop(Seconds delay);

 protected:
  DonkeyKongProp(DonkeyKongGameState& level, Vec2 at, int layer);

  DonkeyKongGameState& gameState;
  bool popped = false;
};

}  // namespace game
