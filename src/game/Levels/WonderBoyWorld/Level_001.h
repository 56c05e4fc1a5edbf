// Dede points out the boy with the axes, and medium cells come from either side in turn.
#pragma once

#include "game/States/GameStates/WonderBoyGameState.h"

namespace game::Levels::WonderBoyWorld {

using namespace waves;
using namespace Constants;

class Level_001 final : public WonderBoyGameState {
 public:
  Level_001() : WonderBoyGameState({.levelNum = 1, .cantCels = 6, .cantCamadas = 1}) {
    introduceWith({"wonderboy_1_01", "wonderboy_1_02"});
  }

 private:
  void createCels() override {
    send(every(2.5s, {medium(right, 0.75), medium(left, 0.25), medium(right, 0.85), medium(left, 0.15),
                      medium(right, 0.95), medium(left, 0.05)})
             .after(SECS_TO_CELLS));
  }

  void crearNuevaCamada(int /*wave*/) override {
    send(
        every(3s, {medium(right, 0.75), medium(left, 0.25), medium(right, 0.85).soldier(), medium(left, 0.15),
                   medium(right, 0.55), medium(right, 0.65), medium(right, 0.85).soldier(),
                   medium(left, 0.35), medium(left, 0.15).soldier().onHard(), medium(left, 0.95).onHard()}));
  }
};

}  // namespace game::Levels::WonderBoyWorld
