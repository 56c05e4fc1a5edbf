// The spitter: it spits a fan of five bullets downward.
#pragma once

#include "game/GameElements/Clonocells/ShootingCell.h"

namespace game {

class ClonoEscupidora final : public ShootingCell {
 public:
  explicit ClonoEscupidora(GameState& level);

 private:
  void explode() override;
};

}  // namespace game
