// Soldiers and captains of every size; on easy, the marked cells always drop a power-up.
#pragma once

#include "game/Main.h"
#include "game/States/GameStates/PongGameState.h"

namespace game::Levels::PongWorld {

using namespace waves;
using namespace Constants;

// Sends an opening wave and three more, each in two halves, the second some seconds later and
// heading the other way. The waves share one piece of state: createCels picks the drop for the
// marked cells, and crearNuevaCamada reads it afterwards, so the opening has to run first.
class Level_009 final : public PongGameState {
 public:
  Level_009() : PongGameState({.levelNum = 9, .cantCels = 6, .cantCamadas = 3}) {
    introduceWith({"pong_9_01"});
  }

 private:
  void createCels() override {
    // Until this line runs, the field holds Drop::random, which would leave the marked cells to
    // chance on easy too.
    puString_ = Main::hard ? Drop::random : Drop::any;
    send(Wave{small(right, 0.05), medium(right, 0.1), small(right, 0.15),
              Wave{small(left, 0.95), medium(left, 0.9), small(left, 0.85)}.after(3s)}
             .after(SECS_TO_CELLS));
  }

  void crearNuevaCamada(int wave) override {
    switch (wave) {
      case 0:
        return send(
            {small(right, 0.45).soldier(), medium(right, 0.4).soldier().dropping(puString_),
             small(right, 0.35).soldier(),
             Wave{small(left, 0.8).captain(), medium(left, 0.75).soldier(), small(left, 0.7).captain()}.after(
                 4s)});
      case 1:
        // Both halves use the same places, 0.55 to 0.65, in opposite directions.
        return send(
            {small(left, 0.55).soldier(), medium(left, 0.6).captain().dropping(puString_),
             small(left, 0.65).soldier(),
             Wave{small(right, 0.55).captain(), medium(right, 0.6).captain(), small(right, 0.65).captain()}
                 .after(5s)});
      case 2:
        // Twelve cells here against six in the earlier waves: one big and five small, then their
        // mirror image 9 s later, 0.15 becoming 0.85.
        return send(
            {big(right, 0.15).captain().dropping(puString_),
             across(small(right).soldier(), {0.05, 0.1, 0.15, 0.2, 0.25}),
             Wave{big(left, 0.85).captain(), across(small(left).captain(), {0.75, 0.8, 0.85, 0.9, 0.95})}
                 .after(9s)});
    }
  }

  Drop puString_ = Drop::random;  // The drop of the marked cells.
};

}  // namespace game::Levels::PongWorld
