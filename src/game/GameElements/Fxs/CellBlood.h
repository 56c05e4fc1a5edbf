// A splash of a killed cell's colour. It is kept for builds with more fill rate: levels here make none.
#pragma once

#include "engine/display/ParticleSystem.h"
#include "game/GameElements/Fxs/Fx.h"

namespace game {

class CellBlood final : public Fx {
 public:
  struct Params {
    Vec2 at;
    double particleDist = 1;
    double particleSize = 4;
    Color color = Constants::CLONOCELL_GREEN_COLOR;
    int timeDuration = Constants::DURATION_BLOOD_CELL;  // In frames at 30 a second.
  };

  explicit CellBlood(GameState& level);

  void initialize(const Params& params);
  void update(Seconds timeDelta) override;

 private:
  ParticleSystem particles_;
  int framesLeft_ = 0;
};

}  // namespace game
