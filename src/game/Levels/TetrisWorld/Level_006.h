// Two marching lines of medium cells, and the first cross.
#pragma once

#include "game/Levels/TetrisWorld/Script.h"

namespace game::Levels::TetrisWorld {

// Sends a line of medium cells in one direction, a second line in the other, and finally a cross
// with a big cell behind it.
class Level_006 final : public TetrisGameState {
 public:
  Level_006()
      : TetrisGameState(
            {.levelNum = 6, .cantCels = 5, .cantCamadas = 2, .tobrinoStartingX = 96, .extraCels = 1}) {
    plantsSpecialItem = true;
    introduceMove(2, 3);
  }

 private:
  void createCels() override {
    // Five cells normally and six on hard, matching cantCels and extraCels. The hard cell stands
    // last, so leaving it out does not disturb the timing of the others.
    send(every(0.1s,
               {medium(right, 0.22).soldier(), medium(right, 0.32).dropping(Drop::any), medium(right, 0.42),
                medium(right, 0.52), medium(right, 0.62), medium(right, 0.72).onHard()})
             .after(SECS_TO_CELLS));
  }

  void crearNuevaCamada(int wave) override {
    switch (wave) {
      case 0:
        return send(every(
            0.1s, {medium(left, 0.28).soldier(), medium(left, 0.38), medium(left, 0.48),
                   medium(left, 0.58).dropping(Drop::any), medium(left, 0.68), medium(left, 0.78).onHard()}));
      // Both use the same spot, and the 5s keeps them apart.
      case 1: addDancers(Doors::left); return send({cross(right, 0.05), big(right, 0.05).after(5s)});
    }
  }
};

}  // namespace game::Levels::TetrisWorld
