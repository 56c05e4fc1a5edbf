// A hundred small snowballs roll down a staircase from the right, four a second.
#pragma once

#include "game/States/GameStates/SnowBrosGameState.h"

namespace game::Levels::SnowBrosWorld {

using namespace waves;
using namespace Constants;

class Level_003 final : public SnowBrosGameState {
 public:
  Level_003()
      : SnowBrosGameState({.levelNum = 3, .cantCels = 100, .cantCamadas = 1, .tobrinoStartingX = 96}) {}

 private:
  static constexpr int STEPS = 7;

  void createPlatforms() override {
    for (int i = 0; i < STEPS; ++i) addLedges({{440.0 - 40 * i, 70.0 + 10 * i, 0.06 * i}});
  }

  void createCels() override {
    Wave stream;
    for (int i = 0; i < cantCels; ++i) stream += small(right, 0.975).after(i * 0.25s);
    send(stream.after(SECS_TO_CELLS));
  }

  void crearNuevaCamada(int /*wave*/) override { finishWithChat({"snowbros_3_01"}); }
};

}  // namespace game::Levels::SnowBrosWorld
