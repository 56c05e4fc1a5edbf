// Spitters only, each sure to drop a power-up; but never a bomb, and now and then a fruit instead.
#pragma once

#include "game/States/GameStates/PongGameState.h"

namespace game::Levels::PongWorld {

using namespace waves;
using namespace Constants;

class Level_008 final : public PongGameState {
 public:
  Level_008() : PongGameState({.levelNum = 8, .cantCels = 1, .cantCamadas = 2, .extraCamadas = 1}) {
    canAppearBomb = false;
  }

  void createPowerUp(Vec2 at, Drop id) override;

 private:
  static Spawn spitting(Direction direction, double at) { return spitter(direction, at).dropping(Drop::any); }

  void createCels() override { send(spitting(right, 0.3).after(SECS_TO_CELLS)); }

  void crearNuevaCamada(int wave) override {
    switch (wave) {
      case 0: return send({spitting(right, 0.8), spitting(left, 0.2)});
      case 1: return send({spitting(right, 0.05), spitting(right, 0.35), spitting(right, 0.65)});
      case 2:
        return send({spitting(right, 0.4), spitting(right, 0.7), spitting(left, 0.6), spitting(left, 0.3)});
    }
  }

  // Whether some hero has none of what `has` tells.
  template <class Test>
  [[nodiscard]] bool anyHeroLacks(Test has) const;
};

}  // namespace game::Levels::PongWorld
