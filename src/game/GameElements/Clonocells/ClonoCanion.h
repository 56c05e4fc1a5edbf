// The cannon: it fires balls straight down, now and then two in a row.
#pragma once

#include "game/GameElements/Clonocells/ShootingCell.h"

namespace game {

class ClonoCanion final : public ShootingCell {
 public:
  explicit ClonoCanion(GameState& level);

  void initialize(const Params& params) override;

 private:
  void explode() override;
  void endAttack() override { ++contShoots_; }
  void endBouncing(bool floor) override;

  int contShoots_ = 0;  // Attacks since it last armed a double shot.
};

}  // namespace game
