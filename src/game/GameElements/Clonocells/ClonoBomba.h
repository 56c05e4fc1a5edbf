// The bomb: when its fuse has burnt it flashes, then bursts into twelve bullets for no reward.
#pragma once

#include "game/GameElements/Clonocells/SpecialCell.h"

namespace game {

class ClonoBomba final : public SpecialCell {
 public:
  explicit ClonoBomba(GameState& level);

  void initialize(const Params& params) override;

 private:
  void step() override;
  void flash();
  void explode();

  int fuse_ = 0;  // Frames left.
  std::optional<Flicker> flashing_;
};

}  // namespace game
