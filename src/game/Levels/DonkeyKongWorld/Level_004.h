// Night falls on a pyramid of planks, with spitters and rain.
#pragma once

#include "game/States/GameStates/DonkeyKongGameState.h"

namespace game::Levels::DonkeyKongWorld {

using namespace waves;
using namespace Constants;

// Runs three waves, each of which sets three cells 7.5s apart against two rains 10s apart. The
// planks go up from the lowest row, at y 220, to the highest, at y 120, and the barrel follows at
// 0.85s. Each wave holds five entries, the same number as cantCels.
class Level_004 final : public DonkeyKongGameState {
 public:
  Level_004() : DonkeyKongGameState({.levelNum = 4, .cantCels = 5, .cantCamadas = 2}) {
    introduceBg("bg1", "bg2");
  }

 private:
  void createPlatforms() override {
    girders({200, 240}, 120, 0.6s);
    breakables({120, 160, 280, 320}, 120, 0.6s);
    breakableRow(80, 360, 170, 0.36s);
    breakableRow(40, 400, 220, 0.12s);
    brokenLadders({240, 60, 420}, 220, 0s);
    ladders({100, 380}, 170, 0.24s);
    brokenLadders({240}, 120, 0.48s);
    ladders({140, 340}, 120, 0.48s);
    oilBarrel(240, 120, BOTH_SIDES, 0.85s);
  }

  // One rain that slants to the right, and later one that slants to the left.
  static Wave rains(double first, double second) {
    // Straight down would be PI * 12 / 24, so the two angles lean 7.5 degrees to either side of
    // it.
    return every(10s, {rain(first, PI * 11 / 24), rain(second, PI * 13 / 24)});
  }

  void createCels() override {
    // The lightning has a timer of its own, apart from the wave's delay, and is set for the
    // opening wave alone.
    clonoJuggler.delayCall(*this, 2.36s, [this] { playRainLightning(); });
    send(together(
             {every(7.5s, {spitter(left, 0.9), big(left, 0.8), big(left, 0.8).soldier()}), rains(0.05, 0.95)})
             .after(SECS_TO_CELS_X));
  }

  void crearNuevaCamada(int wave) override {
    switch (wave) {
      case 0:
        return send(
            {every(7.5s, {spitter(right, 0.85), big(right, 0.95).armored(), big(right, 0.95).trapper()}),
             rains(0.45, 0.55)});
      case 1:
        return send({every(7.5s, {spitter(left, 0.05), big(left, 0.15).captain(), big(left, 0.15).captain()}),
                     rains(0.05, 0.95)});
    }
  }
};

}  // namespace game::Levels::DonkeyKongWorld
