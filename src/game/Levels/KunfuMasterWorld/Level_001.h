// Dede warns of the jars, and the big cells come in pairs.
#pragma once

#include "game/States/GameStates/KunfuMasterGameState.h"

namespace game::Levels::KunfuMasterWorld {

using namespace waves;
using namespace Constants;

// Sends four waves of two big cells, one heading each way from places that mirror each other, such
// as 0.7 and 0.3, after an opening talk. Each wave fills the cantCels of 2, and only the first
// waits SECS_TO_CELLS.
class Level_001 final : public KunfuMasterGameState {
 public:
  Level_001() : KunfuMasterGameState({.levelNum = 1, .cantCels = 2, .cantCamadas = 3}) {
    introduceWith({"kungfumaster_1_01"});
  }

 private:
  void createCels() override {
    send(together({big(right, 0.7), big(left, 0.3).soldier()}).after(SECS_TO_CELLS));
  }

  void crearNuevaCamada(int wave) override {
    switch (wave) {
      case 0: return send({big(right, 0.5).soldier(), big(left, 0.5)});
      case 1: return send({big(right, 0.6).soldier(), big(left, 0.4)});
      case 2: return send({big(right, 0.8).trapper(), big(left, 0.2).trapper()});
    }
  }
};

}  // namespace game::Levels::KunfuMasterWorld
