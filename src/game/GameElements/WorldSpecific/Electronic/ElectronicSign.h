// A screen on the tutorial's wall that names the keys. With touch controls there are none, so it stays
// hidden.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/Prelude.h"

namespace game {

class ElectronicSign final : public GameObject {
 public:
  explicit ElectronicSign(Vec2 at);
};

}  // namespace game
