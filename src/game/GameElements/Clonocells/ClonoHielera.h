// The ice maker: it leaves a block of ice where it lands on the floor, and flames melt it fast.
#pragma once

#include "game/GameElements/Clonocells/SpecialCell.h"

namespace game {

class ClonoHielera final : public SpecialCell {
 public:
  explicit ClonoHielera(GameState& level);

 private:
  void endBouncing(bool floor) override;
  [[nodiscard]] std::optional<int> damageOf(const CellHit& hit) const override;
};

}  // namespace game
