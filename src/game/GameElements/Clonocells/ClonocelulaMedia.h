// The medium cell. It splits into two small ones.
#pragma once

#include "game/GameElements/Clonocells/SplittingCell.h"

namespace game {

class ClonocelulaMedia final : public SplittingCell {
 public:
  explicit ClonocelulaMedia(GameState& level);

 private:
  void crearHijos() override;
};

}  // namespace game
