// The banner in the middle of the arena: "ready, go", the tenth level's warning, and "world cleared".
#pragma once

#include "game/GameElements/ActorAnimation.h"
#include "game/GameElements/Fxs/Fx.h"

namespace game {

class FxSign final : public Fx {
 public:
  FxSign(GameState& level, bool levelX);

  void animateCleared();
  // The banners stand still with play.
  void update(Seconds timeDelta) override { animGo_.update(timeDelta); }

 private:
  void animateReady();
  void show(std::string_view clip);
  void animationOver(std::string_view clip);

  GameState& gameState_;
  ActorAnimation animGo_;
};

}  // namespace game
