// Armored cells come down a long plank with an escort, and three crosses follow.
#pragma once

#include "game/States/GameStates/DonkeyKongGameState.h"

namespace game::Levels::DonkeyKongWorld {

using namespace waves;
using namespace Constants;

// Sends four trios 8s apart, whose twelve cells make up cantCels, and then three crosses as the
// one further wave, over a plank row that is laid piece by piece from the left.
class Level_003 final : public DonkeyKongGameState {
 public:
  Level_003() : DonkeyKongGameState({.levelNum = 3, .cantCels = 12, .cantCamadas = 1}) {}

 private:
  void createPlatforms() override {
    for (const auto [x, y] : {Vec2{440, 120}, Vec2{160, 130}, Vec2{40, 140}, Vec2{360, 140}}) {
      girders({x}, y, 0.6s);
      breakables({x}, y + 50, 0.84s);
      brokenLadders({x + 20}, y, 0.72s);
    }
    for (int c = 0; c <= 6; ++c) breakables({40.0 * c}, 80, c * PLATFORM_SPEED);
    oilBarrel(460, 120, left, 0.97s);
  }

  // The escorts share the big cell's direction and keep 0.1 to either side, so a middle of 0.28
  // gives 0.18, 0.28 and 0.38. Keep middle between 0.1 and 0.9, or an escort leaves the 0 to 1
  // range.
  static Wave escorted(Direction way, double middle) {
    return {medium(way, middle - 0.1), big(way, middle).armored(), medium(way, middle + 0.1)};
  }

  void createCels() override {
    send(every(8s, {escorted(right, 0.28), escorted(left, 0.55), escorted(right, 0.3), escorted(left, 0.2)})
             .after(SECS_TO_CELLS));
  }

  void crearNuevaCamada(int /*wave*/) override { send(across(cross(right), {0.03, 0.38, 0.63})); }
};

}  // namespace game::Levels::DonkeyKongWorld
