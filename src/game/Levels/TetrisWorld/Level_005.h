// Four swarms of small cells, and then the first soldiers.
#pragma once

#include "game/Levels/TetrisWorld/Script.h"

namespace game::Levels::TetrisWorld {

// Sends four tight swarms from createCels, then a wave of soldiers behind the dancers, and ends
// the level with a chat in wave 1.
class Level_005 final : public TetrisGameState {
 public:
  Level_005() : TetrisGameState({.levelNum = 5, .cantCels = 36, .cantCamadas = 2, .extraCels = 6}) {
    bgExtra = "2";
  }

 private:
  void createCels() override {
    constexpr Seconds GAP = 0.04s;
    // Six cells 0.04s apart take 0.2s to appear, well inside the 4s between swarms. The positions
    // are shuffled within a narrow band, so a swarm does not come down as a neat slope.
    send(every(4s, {across(small(left), {0.85, 0.89, 0.87, 0.88, 0.90, 0.86}, GAP),
                    across(small(right), {0.46, 0.49, 0.47, 0.48, 0.48, 0.46}, GAP),
                    across(small(left), {0.65, 0.69, 0.67, 0.68, 0.70, 0.66}, GAP),
                    across(small(right), {0.25, 0.29, 0.27, 0.28, 0.30, 0.26}, GAP)})
             .after(SECS_TO_CELLS));
  }

  void crearNuevaCamada(int wave) override {
    switch (wave) {
      case 0:
        addDancersDelayed(Doors::left, 0.3s);
        return send({big(right, 0.1).soldier().after(CEL_TIME_AFTER_DANCE),
                     medium(left, 0.9).soldier().after(7.2s).onHard()});
      case 1: return finishWith({"tetris_5_01", "tetris_5_02"});
    }
  }
};

}  // namespace game::Levels::TetrisWorld
