// Dede introduces the falling pieces, and the first two rains come down.
#pragma once

#include "game/General/GameData.h"
#include "game/Levels/TetrisWorld/Script.h"

namespace game::Levels::TetrisWorld {

// Opens with one big cell and then steps through four waves that alternate between piece rains and
// single medium cells. The first rain waits for the chat to end, since it is started from the
// callback of say.
class Level_001 final : public TetrisGameState {
 public:
  Level_001() : TetrisGameState({.levelNum = 1, .cantCels = 1, .cantCamadas = 4, .extraCels = 1}) {
    introduceWith({"tetris_1_01"});
  }

 private:
  void createCels() override { send(big(right, 0.6).after(SECS_TO_CELLS).dropping(Drop::none)); }

  void crearNuevaCamada(int wave) override {
    switch (wave) {
      case 0:
        return say({"tetris_1_02", "tetris_1_03"},
                   [this] { createPieceRain(Rain::continued_meteorites_fast); });
      // The cell's delay leaves the dancers time to finish.
      case 1: addDancers(Doors::left); return send(medium(left, 0.2).after(CEL_TIME_AFTER_DANCE));
      case 2: return createPieceRain(Rain::rows3);
      case 3: return send(medium(right, 0.46).dropping(Drop::any));
    }
  }

  // Unlocks the achievement whichever player dies, then passes the death on so the usual handling
  // still happens.
  void deadHandler(int player) override {
    GameData::getInstance().unlockAchievement("anti_lose_first_level");
    TetrisGameState::deadHandler(player);
  }
};

}  // namespace game::Levels::TetrisWorld
