// Dede explains the match behind the cells: the ball hurts, and it pops what it crosses.
#pragma once

#include "game/States/GameStates/PongGameState.h"

namespace game::Levels::PongWorld {

using namespace waves;
using namespace Constants;

class Level_001 final : public PongGameState {
 public:
  Level_001() : PongGameState({.levelNum = 1, .cantCels = 4, .cantCamadas = 2}) {
    introduceWith({"pong_1_01", "pong_1_02"});
  }

 private:
  void createCels() override {
    send(together({medium(left, 0.3), medium(left, 0.55), medium(right, 0.7), medium(right, 0.45)})
             .after(SECS_TO_CELLS));
  }

  void crearNuevaCamada(int wave) override {
    switch (wave) {
      case 0: return send({big(right, 0.3), big(right, 0.55), big(left, 0.7), big(left, 0.45)});
      case 1:
        return send({big(right, 0.3).armored(), big(left, 0.7).trapper(),
                     together({big(left, 0.45).armored(), big(right, 0.55).trapper()}).onHard()});
    }
  }
};

}  // namespace game::Levels::PongWorld
