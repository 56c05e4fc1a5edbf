// A cell that splits in two when it dies. Damage to spare knocks the helmets off its children, and beyond
// that it leaves smaller children or none.
#pragma once

#include "game/GameElements/Clonocells/Clonocelula.h"

namespace game {

class SplittingCell : public Clonocelula {
 protected:
  using Clonocelula::Clonocelula;

  [[nodiscard]] bool splits() const override { return damageBeyondHelmets() <= 0; }
  void crearDrop() override;

  [[nodiscard]] int spareDamage() const { return -lives(); }
  [[nodiscard]] int damageBeyondHelmets() const { return spareDamage() - helmetsOf(rank()); }
};

}  // namespace game
