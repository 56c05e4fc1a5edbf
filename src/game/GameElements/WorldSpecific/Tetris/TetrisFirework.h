// A firework that bursts again and again, each time in another place, size and colour.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/GameElements/ActorAnimation.h"

namespace game {

class GameState;

class TetrisFirework final : public GameObject {
 public:
  // `sheet` is the atlas whose clip "fireworks" it plays: "Tetris" or "Boss".
  TetrisFirework(GameState& level, std::string_view sheet);

  // It bursts only while play runs, as it waits on the play clock between bursts.
  void update(Seconds timeDelta) override { anim_.update(timeDelta); }

 private:
  void reset();

  GameState& level_;
  ActorAnimation& anim_;
};

}  // namespace game
