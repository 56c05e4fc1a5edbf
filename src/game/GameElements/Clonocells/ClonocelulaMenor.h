// The small cell. It dies for good and drops nothing.
#pragma once

#include "game/GameElements/Clonocells/Clonocelula.h"

namespace game {

class ClonocelulaMenor final : public Clonocelula {
 public:
  explicit ClonocelulaMenor(GameState& level);

 private:
  void step() override;
};

}  // namespace game
