// Armoured ghosts all through, a steady trickle of them.
#pragma once

#include "game/Levels/PacmanWorld/Script.h"

namespace game::Levels::PacmanWorld {

// Opens with four ghosts at once, then sends a long line of single ones. Each wave is ranked as a
// whole at the end of its expression, so a cell added inside the braces becomes armoured too.
class Level_004 final : public PacmanGameState {
 public:
  Level_004() : PacmanGameState({.levelNum = 4, .cantCels = 4, .cantCamadas = 1}) { bgExtra = "2"; }

 private:
  void createCels() override {
    send(together({medium(right, 0.5), small(right, 0.4), medium(left, 0.5), small(left, 0.6)})
             .ranked(Rank::armored)
             .after(SECS_TO_CELLS));
  }

  void crearNuevaCamada(int /*wave*/) override {
    // Fourteen cells 2.5s apart run from 0s to 32.5s, so the big ones at 36s and 40s arrive on
    // hard after the trickle has ended.
    send(Wave{every(2.5s, {medium(left, 0.5), medium(right, 0.4), medium(left, 0.6), medium(right, 0.5),
                           medium(left, 0.7), medium(right, 0.3), medium(left, 0.3), medium(right, 0.7),
                           medium(left, 0.8), small(right, 0.2), medium(left, 0.2), small(right, 0.8),
                           medium(left, 0.1), small(right, 0.9)}),
              big(left, 0.5).after(36s).onHard(), big(right, 0.5).after(40s).onHard()}
             .ranked(Rank::armored));
  }
};

}  // namespace game::Levels::PacmanWorld
