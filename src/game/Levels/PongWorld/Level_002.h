// A line of medium cells sweeps in from the left behind a pair of cannons, then behind a pair of crosses.
#pragma once

#include "game/States/GameStates/PongGameState.h"

namespace game::Levels::PongWorld {

using namespace waves;
using namespace Constants;

class Level_002 final : public PongGameState {
 public:
  Level_002()
      : PongGameState({.levelNum = 2,
                       .cantCels = 10,
                       .cantCamadas = 1,
                       .tobrinoStartingX = 72,
                       .extraCels = 2,
                       .extraCamadas = 1}) {}

 private:
  // One cell every 0.1 s, each a tenth of the width further right; the last two on normal and hardcore.
  static Wave sweep(const Spawn& cell) {
    return {across(cell, {0.02, 0.12, 0.22, 0.32, 0.42, 0.52, 0.62, 0.72}, 0.1s),
            across(cell, {0.82, 0.92}, 0.1s).after(0.8s).onHard()};
  }

  void createCels() override {
    send(together({cannon(right, 0.8), cannon(left, 0.2), sweep(medium(right).armored())})
             .after(SECS_TO_CELLS));
  }

  void crearNuevaCamada(int wave) override {
    switch (wave) {
      case 0:
        return send({together({cross(left, 0.2), cross(right, 0.8)}).after(SECS_TO_CELLS),
                     sweep(medium(right).trapper())});
      case 1:
        return send(every(8s, {together({cannon(right, 0.8), cross(left, 0.2)}),
                               together({cannon(right, 0.8), cross(left, 0.2)})}));
    }
  }
};

}  // namespace game::Levels::PongWorld
