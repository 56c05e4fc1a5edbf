// The giant's ray, which sweeps the floor from under it to one side.
#pragma once

#include "game/GameElements/Bosses/ClonoRay.h"

namespace game {

class ClonoRayMoving final : public ClonoRay {
 public:
  ClonoRayMoving(BossGameState& level, Vec2 at, bool right);

  // Of its foot, in a frame at 30 a second. The beam's clip is drawn to this speed.
  const double sweep;

 private:
  void strike() override;
  void finish() override;
};

}  // namespace game
