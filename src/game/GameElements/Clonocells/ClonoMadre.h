// The mother: she stops in the air, trembles and gives birth to two small cells.
#pragma once

#include "game/GameElements/Clonocells/SpecialCell.h"

namespace game {

class ClonoMadre final : public SpecialCell {
 public:
  explicit ClonoMadre(GameState& level);

  void initialize(const Params& params) override;
  void freeze() override;

 private:
  void step() override;
  void tremble();
  void crearCria();

  int contToNextSon_ = 0;          // Frames since she last began to tremble.
  std::optional<Vec2> storedVel_;  // Her velocity before she stopped, for as long as she trembles.
};

}  // namespace game
