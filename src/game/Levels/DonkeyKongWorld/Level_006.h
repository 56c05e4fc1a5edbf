// Lava and ice above a ceiling of planks, and then their mother.
#pragma once

#include "game/States/GameStates/DonkeyKongGameState.h"

namespace game::Levels::DonkeyKongWorld {

using namespace waves;
using namespace Constants;

// Sends two groups of four cells, 20s apart, and then a lone mother once her line of talk is over.
class Level_006 final : public DonkeyKongGameState {
 public:
  Level_006() : DonkeyKongGameState({.levelNum = 6, .cantCels = 8, .cantCamadas = 1}) { bgExtra = "2"; }

 private:
  void createPlatforms() override {
    girders({0, 440}, 220, 0.6s);
    // The ceiling closes from both walls towards the middle. The last step, c = 5, lays 200 and
    // 240; a sixth would lay the same two again.
    for (int c = 0; c <= 5; ++c) breakables({40.0 * c, 440 - 40.0 * c}, 120, c * PLATFORM_SPEED);
    oilBarrel(460, 220, left, 0.85s);
    oilBarrel(20, 220, right, 0.85s);
  }

  void createCels() override {
    const Wave first =
        every(5s, {big(right, 0.9).soldier(), big(left, 0.1).armored(), {lava(left, 0.7), ice(right, 0.7)}});
    const Wave second =
        every(5s, {big(right, 0.5).trapper(), big(left, 0.5).captain(), {lava(left, 0.3), ice(right, 0.3)}});
    // Each group enters at 0s, 5s and 10s, with lava and ice together, so the second starts 10s
    // after the first has finished entering.
    send(every(20s, {first, second}).after(SECS_TO_CELLS));
  }

  void crearNuevaCamada(int /*wave*/) override {
    // The mother is made by create rather than send, so the quota for this wave is set by hand.
    cantCels = 1;
    say({"donkeykong_6_01"}, [this] { create(mother(left, 0.94)); });
  }
};

}  // namespace game::Levels::DonkeyKongWorld
