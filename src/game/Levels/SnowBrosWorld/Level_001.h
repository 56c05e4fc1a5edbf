// The first snowballs: three herds of small ones, one after another, over three rows of ledges.
#pragma once

#include "game/Main.h"
#include "game/States/GameStates/SnowBrosGameState.h"

namespace game::Levels::SnowBrosWorld {

using namespace waves;
using namespace Constants;

// Builds both waves from createManada, which spaces the cells of one herd a second apart from a
// given start. createCels chains the three herds by shifting each start by a herd's length, while
// crearNuevaCamada starts them together, giving three cells a second.
class Level_001 final : public SnowBrosGameState {
 public:
  Level_001() : SnowBrosGameState({.levelNum = 1, .cantCels = 30, .cantCamadas = 1, .extraCels = 6}) {
    introduceWith({"snowbros_1_01", "snowbros_1_02"});
  }

 private:
  // One small cell a second, all alike.
  static Wave createManada(Seconds start, Direction direction, double x) {
    Wave herd;
    for (int i = 0; i < herdSize(); ++i) herd += small(direction, x).after(start + i * 1s);
    return herd;
  }

  // Tied to the constructor's numbers: 3 * 10 = 30 cells on easy, and 3 * 12 = 36, which is 30
  // plus the 6 extra.
  static int herdSize() { return Main::hard ? 12 : 10; }

  void createPlatforms() override {
    // A head flagged true shares the x of the ledge at its row's left end; one flagged false lies
    // 40 beyond the last ledge's x, as in 323 + 40 = 363.
    addHeads({{117, 90, true, 0}, {363, 140, false, 0.48}, {123, 190, true, 0.96}});
    addLedges({{117, 90, 0.06},
               {157, 90, 0.12},
               {197, 90, 0.18},
               {237, 90, 0.24},
               {277, 90, 0.30},
               {163, 140, 0.72},
               {203, 140, 0.66},
               {243, 140, 0.60},
               {283, 140, 0.54},
               {323, 140, 0.48},
               {123, 190, 1.02},
               {163, 190, 1.08},
               {203, 190, 1.14},
               {243, 190, 1.20},
               {283, 190, 1.26}});
  }

  void createCels() override {
    // At one cell a second, a herd of 10 lasts 10 s, so the next begins a second after its last
    // cell.
    const Seconds herd = herdSize() * 1s;
    send({createManada(SECS_TO_CELLS, right, 0.42), createManada(SECS_TO_CELLS + herd, left, 0.82),
          createManada(SECS_TO_CELLS + 2 * herd, right, 0.27)});
  }

  // All three herds at once.
  void crearNuevaCamada(int /*wave*/) override {
    send({createManada(0s, right, 0.42), createManada(0s, left, 0.82), createManada(0s, right, 0.27)});
  }
};

}  // namespace game::Levels::SnowBrosWorld
