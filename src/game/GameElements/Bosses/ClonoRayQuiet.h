// The pendulum's ray, which hangs straight down and goes where the pendulum drags it.
#pragma once

#include "game/GameElements/Bosses/ClonoRay.h"

namespace game {

class ClonoRayQuiet final : public ClonoRay {
 public:
  ClonoRayQuiet(BossGameState& level, Vec2 at);

  void update(Seconds timeDelta) override;

 private:
  void strike() override;
  void cease() override;
  void finish() override;

  ActorAnimation& splash_;
};

}  // namespace game
