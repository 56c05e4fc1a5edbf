// A firework that bursts again and again, each time in another place, size and colour.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/Prelude.h"

namespace engine {
class AnimationSequence;
}

namespace game {

class GameState;

class TetrisFirework final : public GameObject {
 public:
  // `sheet` is the atlas whose clip "fireworks" it plays: "Tetris" or "Boss".
  TetrisFirework(GameState& level, std::string_view sheet);

 private:
  void reset();

  GameState& level_;
  AnimationSequence& anim_;
};

}  // namespace game
