// A line of medium ghosts in each wave, and on easy one of them carries a power-up.
#pragma once

#include "game/Levels/PacmanWorld/Script.h"
#include "game/Main.h"

namespace game::Levels::PacmanWorld {

class Level_008 final : public PacmanGameState {
 public:
  Level_008()
      : PacmanGameState(
            {.levelNum = 8, .cantCels = 7, .cantCamadas = 2, .tobrinoStartingX = 120, .extraCels = 2}) {
    bgExtra = "4";
  }

 private:
  // At the tenths of the width from one to nine, all at once: the two ends on hard only, the first of them
  // first, and the one at `giftAt` tenths carrying `puString_`.
  [[nodiscard]] Wave line(Spawn model, int giftAt) const {
    Wave wave;
    for (int tenth = 1; tenth <= 9; ++tenth) {
      model.fraction = tenth / 10.0;
      const Spawn cell = tenth == giftAt ? model.dropping(puString_) : model;
      wave += tenth == 1 || tenth == 9 ? cell.onHard() : cell;
    }
    return wave;
  }

  void createCels() override { send(line(medium(right), 5).after(SECS_TO_CELLS)); }

  void crearNuevaCamada(int wave) override {
    switch (wave) {
      case 0: return send(line(medium(left).soldier(), 6));
      case 1: return send(line(medium(right).armored(), 3));
    }
  }

  const Drop puString_ = Main::hard ? Drop::random : Drop::any;
};

}  // namespace game::Levels::PacmanWorld
