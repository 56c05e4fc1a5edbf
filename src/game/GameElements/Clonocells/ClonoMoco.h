// A cell's bullet. It flies straight through everything until its life is over.
#pragma once

#include "game/GameElements/ActorAnimation.h"
#include "game/GameElements/Clonocells/CellHazard.h"

namespace game {

class ClonoMoco final : public CellHazard {
 public:
  enum class Kind { escupitajo, bala_canion, bala_bomba, bala_x };

  struct Params {
    Vec2 at;             // The centre of the cell that fires it.
    double inclination;  // Radians: 0 is to the right and pi / 2 straight down.
    Kind kind;
  };

  explicit ClonoMoco(GameState& level);

  void initialize(const Params& params);
  void update(Seconds timeDelta) override;
  void freeze() { freezed = true; }
  void unfreeze() { freezed = false; }

  // How far it moves in a frame.
  [[nodiscard]] Vec2 stride() const { return stride_; }

 private:
  ActorAnimation anim_;
  Vec2 stride_;
  double spin_ = 0;
  int framesLeft_ = 0;
};

}  // namespace game
