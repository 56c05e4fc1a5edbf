// Five mothers, each with a shower of barrels and two companions who carry power-ups.
#pragma once

#include "game/States/GameStates/DonkeyKongGameState.h"

namespace game::Levels::DonkeyKongWorld {

using namespace waves;
using namespace Constants;

// Runs five waves of one shape, all through sendFamily: a shower of barrels, then a mother and two
// companions 5s apart. createCels sends the first family and crearNuevaCamada the other four, by
// wave number. Each family has three cells, which is what cantCels holds throughout.
class Level_009 final : public DonkeyKongGameState {
 public:
  Level_009() : DonkeyKongGameState({.levelNum = 9, .cantCels = 3, .cantCamadas = 4}) {
    bgExtra = "3";
    introduceWith({"donkeykong_9_01"});
    delayIntro(2.1s);
  }

 private:
  void createPlatforms() override {
    // Two side towers stand as far from x = 240 as each other, 150 to either side, and the taller
    // one built after the loop stands on 240 itself.
    for (const double x : {90, 390}) {
      girders({x - 40, x}, 220, 0.12s);
      ladders({x - 20, x + 20}, 220, 0s);
      oilBarrel(x, 220, BOTH_SIDES, 0.37s);
    }
    girders({220}, 170, 0.36s);
    ladders({240}, 170, 0.24s);
    breakables({200, 240}, 220, 0.12s);
    ladders({220, 260}, 220, 0s);
    oilBarrel(240, 170, BOTH_SIDES, 0.61s);
  }

  // The drops are added here, to the second and third cells only, so callers pass plain spawns and
  // the mother carries nothing of this method's giving.
  void sendFamily(const Spawn& head, const Spawn& second, const Spawn& third) {
    dropAnticipationBarrels();
    send(every(5s, {head, second.dropping(Drop::any), third.dropping(Drop::any)}));
  }

  void createCels() override {
    sendFamily(mother(left, 0.3), big(left, 0.7).armored(), big(right, 0.7).trapper());
  }

  void crearNuevaCamada(int wave) override {
    switch (wave) {
      case 0: return sendFamily(mother(right, 0.7), cannon(right, 0.5), cross(left, 0.5));
      case 1: return sendFamily(mother(right, 0.7), bomb(right, 0.3), spitter(left, 0.3));
      case 2: return sendFamily(mother(left, 0.5), ice(right, 0.8), lava(left, 0.8));
      case 3: return sendFamily(mother(right, 0.5), big(right, 0.2).soldier(), big(left, 0.2).captain());
    }
  }
};

}  // namespace game::Levels::DonkeyKongWorld
