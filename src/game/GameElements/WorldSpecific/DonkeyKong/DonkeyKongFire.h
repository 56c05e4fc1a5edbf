// A blob of fire out of an oil barrel. It flies in an arc and dies on the floor.
#pragma once

#include "game/GameElements/ActorAnimation.h"
#include "game/GameElements/WorldSpecific/BlinkOut.h"
#include "game/GameElements/WorldSpecific/ThrownArc.h"
#include "game/GameElements/WorldSpecific/WorldEnemy.h"

namespace game {

class DonkeyKongFire final : public WorldEnemy {
 public:
  struct Params {
    Vec2 at;
    bool toTheRight = false;
  };

  using Flight = ThrownArc;

  static constexpr double GROUND_Y = 272;

  explicit DonkeyKongFire(GameState& level);

  void initialize(const Params& params);
  void update(Seconds timeDelta) override;

  [[nodiscard]] Flight flight() const { return flight_; }
  [[nodiscard]] bool onGround() const { return onGround_; }

 private:
  void fly();
  void swing();

  ActorAnimation anim_;
  Flight flight_;
  bool rotatingRight_ = false;
  bool onGround_ = false;
  int contToHurt_ = 0;
  BlinkOut blink_;
};

}  // namespace game
