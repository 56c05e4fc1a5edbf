// The runner's spinning axe. It flies in an arc through heroes and cells alike, and falls out of the arena.
#pragma once

#include "engine/display/Image.h"
#include "game/GameElements/WorldSpecific/ThrownArc.h"
#include "game/GameElements/WorldSpecific/WorldEnemy.h"

namespace game {

class WonderBoyAxe final : public WorldEnemy {
 public:
  struct Params {
    Vec2 at;
    bool direction = false;  // True flies to the right.
  };

  using Flight = ThrownArc;

  static constexpr double SIZE = 12;
  static constexpr double GONE_Y = 360;

  explicit WonderBoyAxe(GameState& level);

  void initialize(const Params& params);
  void update(Seconds timeDelta) override;
  [[nodiscard]] bool hitsCells() const override { return true; }

  [[nodiscard]] Flight flight() const { return flight_; }

 private:
  Image picture_;
  Flight flight_;
  double velRotation_ = 0;  // Radians a frame, at 30 a second.
  int contToHurt_ = 0;
};

}  // namespace game
