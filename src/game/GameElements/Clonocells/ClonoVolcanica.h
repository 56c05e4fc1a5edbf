// The volcanic cell: it leaves a lava vent where it lands on the floor, and flames do it no harm.
#pragma once

#include "game/GameElements/Clonocells/SpecialCell.h"

namespace game {

class ClonoVolcanica final : public SpecialCell {
 public:
  explicit ClonoVolcanica(GameState& level);

 private:
  void endBouncing(bool floor) override;
  [[nodiscard]] std::optional<int> damageOf(const CellHit& hit) const override;
};

}  // namespace game
