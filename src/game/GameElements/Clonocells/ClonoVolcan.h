// A lava vent on the floor. It hurts for a while, freeze or no freeze, and goes out.
#pragma once

#include "game/GameElements/ActorAnimation.h"
#include "game/GameElements/Clonocells/CellHazard.h"

namespace game {

class ClonoVolcan final : public CellHazard {
 public:
  struct Params {
    double x;
  };

  explicit ClonoVolcan(GameState& level);

  void initialize(const Params& params);
  void update(Seconds timeDelta) override;

 private:
  void animationOver(std::string_view clip);

  ActorAnimation anim_;
  int framesLeft_ = 0;
};

}  // namespace game
