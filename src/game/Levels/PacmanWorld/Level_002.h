// Medium ghosts, one every two seconds from left to right, then four soldiers from the edges.
#pragma once

#include "game/Levels/PacmanWorld/Script.h"

namespace game::Levels::PacmanWorld {

// Sends a timed line of single ghosts, and once that wave is done, two pairs of big soldiers. On
// hard the line simply runs on with more cells.
class Level_002 final : public PacmanGameState {
 public:
  Level_002() : PacmanGameState({.levelNum = 2, .cantCels = 10, .cantCamadas = 1, .extraCels = 8}) {}

 private:
  void createCels() override {
    const Wave hard =
        every(2s, {medium(right, 0.2), medium(left, 0.3), medium(right, 0.4), medium(left, 0.5),
                   medium(right, 0.6), medium(left, 0.7), medium(right, 0.8), medium(left, 0.9)});
    // Ten cells match cantCels and the eight in hard match extraCels. As the eleventh entry, hard
    // starts at 20s, two seconds after the tenth cell, and ends at 34s.
    send(every(2s, {medium(right, 0.1), medium(left, 0.2), medium(right, 0.3), medium(left, 0.4),
                    medium(right, 0.5), medium(left, 0.6), medium(right, 0.7), medium(left, 0.8),
                    medium(right, 0.9), medium(left, 0.1), hard.onHard()})
             .after(SECS_TO_CELLS));
  }

  void crearNuevaCamada(int /*wave*/) override {
    const Wave pair = together({big(left, 0.05), big(right, 0.95)}).ranked(Rank::soldier);
    send({pair, pair.after(5s)});
  }
};

}  // namespace game::Levels::PacmanWorld
