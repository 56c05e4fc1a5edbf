// The big cell. It splits into two medium ones, or under a harder hit into four small ones.
#pragma once

#include "game/GameElements/Clonocells/SplittingCell.h"

namespace game {

class ClonocelulaMayor final : public SplittingCell {
 public:
  explicit ClonocelulaMayor(GameState& level);

 private:
  [[nodiscard]] bool splits() const override { return damageBeyondHelmets() <= 1; }
  void crearHijos() override;
};

}  // namespace game
