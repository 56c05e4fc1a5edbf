// One big ghost, then a stream of medium ones: the pills are the lesson.
#pragma once

#include "game/Levels/PacmanWorld/Script.h"

namespace game::Levels::PacmanWorld {

class Level_001 final : public PacmanGameState {
 public:
  Level_001() : PacmanGameState({.levelNum = 1, .cantCels = 1, .cantCamadas = 1}) {
    introduceWith({"pacman_1_01", "pacman_1_02"});
  }

 private:
  void createCels() override { send(big(left, 0.85).after(SECS_TO_CELLS)); }

  void crearNuevaCamada(int /*wave*/) override {
    send(every(
        3s, {medium(left, 0.5), medium(right, 0.7), medium(left, 0.1), medium(right, 0.3), medium(left, 0.4),
             medium(right, 0.8), medium(left, 0.2), medium(left, 0.9), medium(right, 0.6), medium(left, 0.7),
             medium(right, 0.1).onHard(), medium(left, 0.3).onHard()}));
  }
};

}  // namespace game::Levels::PacmanWorld
