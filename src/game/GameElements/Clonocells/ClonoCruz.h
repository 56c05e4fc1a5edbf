// The cross: it swings to and fro and fires four bullets at right angles, twice after every landing.
#pragma once

#include "game/GameElements/Clonocells/ShootingCell.h"

namespace game {

class ClonoCruz final : public ShootingCell {
 public:
  explicit ClonoCruz(GameState& level);

  void initialize(const Params& params) override;

 private:
  void step() override;
  void explode() override;
  void endAttack() override { restartCount(); }
  void endBouncing(bool floor) override;

  int swing_ = 1;  // 1 clockwise, -1 the other way.
};

}  // namespace game
