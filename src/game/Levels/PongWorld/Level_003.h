// Ice and lava in pairs, from ever further out; Dede has a word before the second wave.
#pragma once

#include "game/States/GameStates/PongGameState.h"

namespace game::Levels::PongWorld {

using namespace waves;
using namespace Constants;

class Level_003 final : public PongGameState {
 public:
  Level_003() : PongGameState({.levelNum = 3, .cantCels = 2, .cantCamadas = 1}) {}

 private:
  static Wave pair(double iceAt, double lavaAt) { return together({ice(right, iceAt), lava(left, lavaAt)}); }

  void createCels() override { send(pair(0.15, 0.85).after(SECS_TO_CELLS)); }

  void crearNuevaCamada(int /*wave*/) override {
    cantCels = 6;
    say({"pong_3_01"}, [this] { createIceAndFire(); });
  }

  // The quota grows by the hard pairs only now, as the dialogue ends.
  void createIceAndFire() {
    send(every(8s, {pair(0.05, 0.95), pair(0.25, 0.75), pair(0.1, 0.9), pair(0.3, 0.7).onHard(),
                    pair(0.15, 0.85).onHard()}));
  }
};

}  // namespace game::Levels::PongWorld
