// Lava and cannon cells in pairs, each pair two seconds after the cone erupts.
#pragma once

#include "game/Main.h"
#include "game/States/GameStates/WonderBoyGameState.h"

namespace game::Levels::WonderBoyWorld {

using namespace waves;
using namespace Constants;

class Level_006 final : public WonderBoyGameState {
 public:
  Level_006() : WonderBoyGameState({.levelNum = 6, .cantCels = 2, .cantCamadas = 1}) { bgExtra = "2"; }

 private:
  static constexpr Seconds AFTER_ERUPTION = 2s;

  // An eruption after `delay`, and a lava and a cannon cell out of it.
  void pairAfter(Seconds delay, double lavaX, double cannonX) {
    delay == 0s ? erupt() : eruptAfter(delay);
    schedule(together({lava(left, lavaX), cannon(right, cannonX)}).after(delay + AFTER_ERUPTION));
  }

  void createCels() override { pairAfter(SECS_TO_CELLS, 0.2, 0.8); }

  void crearNuevaCamada(int /*wave*/) override {
    cantCels = 4;
    pairAfter(0s, 0.4, 0.6);
    pairAfter(Main::hard ? 8s : 12s, 0.2, 0.8);
  }

  [[nodiscard]] bool drawSpiderwebs() const override { return false; }
};

}  // namespace game::Levels::WonderBoyWorld
