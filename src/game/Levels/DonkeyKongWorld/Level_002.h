// Six trappers on four storeys, then two cannons.
#pragma once

#include "game/States/GameStates/DonkeyKongGameState.h"

namespace game::Levels::DonkeyKongWorld {

using namespace waves;
using namespace Constants;

// The opening six fill cantCels, and crearNuevaCamada supplies the two later waves that
// cantCamadas and extraCamadas count.
class Level_002 final : public DonkeyKongGameState {
 public:
  Level_002() : DonkeyKongGameState({.levelNum = 2, .cantCels = 6, .cantCamadas = 1, .extraCamadas = 1}) {}

 private:
  void createPlatforms() override {
    girders({0, 220, 440}, 170, 0.36s);
    // Runs between x 120 and 320, where the two side rows at y 120 leave off.
    breakableRow(120, 320, 70, 0.6s);
    breakableRow(0, 120, 120, 0.48s);
    breakableRow(320, 440, 120, 0.48s);
    breakableRow(0, 440, 220, 0.12s);
    brokenLadders({140, 340}, 220, 0s);
    ladders({20, 460}, 170, 0.24s);
    oilBarrel(240, 170, BOTH_SIDES, 0.85s);
  }

  void createCels() override {
    // The rank is put on the whole group, so all six are trappers. They form three mirrored pairs,
    // such as 0.75 going right and 0.25 going left.
    send(together({big(right, 0.75), big(right, 0.55), big(left, 0.25), big(left, 0.45), big(right, 0.15),
                   big(left, 0.85)})
             .ranked(Rank::trapper)
             .after(SECS_TO_CELLS));
  }

  // Waves count from 0. Wave 1 repeats the outermost opening pair as captains, and any other
  // number sends nothing.
  void crearNuevaCamada(int wave) override {
    switch (wave) {
      case 0: return send({cannon(left, 0.5), cannon(right, 0.5)});
      case 1: return send({big(left, 0.85).captain(), big(right, 0.15).captain()});
    }
  }
};

}  // namespace game::Levels::DonkeyKongWorld
