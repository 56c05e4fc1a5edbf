// A bear who steps out on the balcony, dances his routine twice and throws down one power-up.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/GameElements/ActorAnimation.h"

namespace game {

class TetrisGameState;

class TetrisDancer final : public GameObject {
 public:
  // `doorway` is the top left corner of the opening in which he stands.
  TetrisDancer(TetrisGameState& world, Vec2 doorway);

  void update(Seconds timeDelta) override;

 private:
  void animationOver();

  TetrisGameState& world_;
  ActorAnimation& anim_;
  std::size_t step_ = 0;
};

}  // namespace game
