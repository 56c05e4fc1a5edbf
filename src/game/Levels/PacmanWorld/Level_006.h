// Pairs of big ghosts with helmets or armour, four waves of them.
#pragma once

#include "game/Levels/PacmanWorld/Script.h"

namespace game::Levels::PacmanWorld {

// Sends four short waves of two big ghosts each, and four ghosts on hard. The first comes from
// createCels, and the others are picked by wave number as each one before is cleared.
class Level_006 final : public PacmanGameState {
 public:
  Level_006() : PacmanGameState({.levelNum = 6, .cantCels = 2, .cantCamadas = 3, .extraCels = 2}) {
    bgExtra = "3";
  }

 private:
  void createCels() override {
    send(together({big(right, 0.4).soldier(), big(left, 0.6).soldier(), small(right, 0.3).armored().onHard(),
                   small(left, 0.7).armored().onHard()})
             .after(SECS_TO_CELLS));
  }

  // Numbers run from 0 to 2, one for each of the three in cantCamadas, which leaves out the
  // opening wave. Any other number would send nothing, so a new case needs a higher cantCamadas.
  void crearNuevaCamada(int wave) override {
    switch (wave) {
      case 0:
        return send({big(right, 0.6).armored(), big(left, 0.4).armored(),
                     medium(right, 0.3).soldier().onHard(), medium(left, 0.7).soldier().onHard()});
      case 1:
        return send({big(right, 0.6).soldier(), big(left, 0.4).soldier(), big(right, 0.3).armored().onHard(),
                     big(left, 0.7).armored().onHard()});
      case 2:
        return send({big(right, 0.6).soldier(), big(left, 0.4).armored(), big(right, 0.3).soldier().onHard(),
                     big(left, 0.7).armored().onHard()});
    }
  }
};

}  // namespace game::Levels::PacmanWorld
