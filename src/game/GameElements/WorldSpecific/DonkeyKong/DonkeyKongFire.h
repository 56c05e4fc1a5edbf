// A blob of fire out of an oil barrel. It flies in an arc and dies on the floor.
#pragma once

#include "game/GameElements/ActorAnimation.h"
#include "game/GameElements/WorldSpecific/BlinkOut.h"
#include "game/GameElements/WorldSpecific/WorldEnemy.h"

namespace game {

class DonkeyKongFire final : public WorldEnemy {
 public:
  struct Params {
    Vec2 at;
    bool toTheRight = false;
  };

  explicit DonkeyKongFire(GameState& level);

  void initialize(const Params& params);
  void update(Seconds timeDelta) override;

 private:
  void fly();
  void swing();

  ActorAnimation anim_;
  double velX_ = 0;  // These two in units a frame, at 30 a second.
  double velY_ = 0;  // Upwards.
  bool rotatingRight_ = false;
  bool onGround_ = false;
  int contToHurt_ = 0;
  BlinkOut blink_;
};

}  // namespace game
