// The base of the seven kinds with an ability. They take many hits, change colour as they weaken, and never
// split.
#pragma once

#include "game/GameElements/Clonocells/Clonocelula.h"

namespace game {

struct SpecialTraits {
  // The colour that it takes with `lives` or fewer left.
  struct Bruise {
    int lives = 0;
    Color tint = WHITE;
  };

  CellTraits cell;
  Bruise first;
  Bruise last;
  std::optional<double> powerUpChance;  // Without it there is no roll: it always tries for a power-up.
};

class SpecialCell : public Clonocelula {
 protected:
  SpecialCell(GameState& level, const SpecialTraits& special)
      : Clonocelula(level, special.cell), special_(special) {}

  // Whether its ability counts this frame.
  [[nodiscard]] bool isAble() const { return isFlying() && !nevada(); }
  [[nodiscard]] bool isBetween(double top, double bottom) const { return y > top && y < bottom; }

 private:
  void colorize() override;
  void crearDrop() override;

  const SpecialTraits& special_;
};

}  // namespace game
