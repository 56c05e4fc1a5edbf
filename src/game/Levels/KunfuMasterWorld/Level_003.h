// A spitter and a trapper in every wave.
#pragma once

#include "game/States/GameStates/KunfuMasterGameState.h"

namespace game::Levels::KunfuMasterWorld {

using namespace waves;
using namespace Constants;

// Pairs a left-going spitter with a right-going trapper in every wave, at places that add up to 1,
// such as 0.9 and 0.1. cantCels is 2 to match. cantCamadas covers cases 0 and 1, and case 2
// belongs to the extra wave.
class Level_003 final : public KunfuMasterGameState {
 public:
  Level_003() : KunfuMasterGameState({.levelNum = 3, .cantCels = 2, .cantCamadas = 2, .extraCamadas = 1}) {}

 private:
  void createCels() override {
    send(together({spitter(left, 0.9), big(right, 0.1).trapper()}).after(SECS_TO_CELLS));
  }

  void crearNuevaCamada(int wave) override {
    switch (wave) {
      case 0: return send({spitter(left, 0.7), big(right, 0.3).trapper()});
      case 1: return send({spitter(left, 0.5), big(right, 0.5).trapper()});
      case 2: return send({spitter(left, 0.8), big(right, 0.2).trapper()});
    }
  }
};

}  // namespace game::Levels::KunfuMasterWorld
