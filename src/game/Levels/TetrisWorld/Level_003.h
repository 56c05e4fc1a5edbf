// The first cannon cell, which carries the key to Survival.
#pragma once

#include "game/General/GameData.h"
#include "game/Levels/TetrisWorld/Script.h"

namespace game::Levels::TetrisWorld {

class Level_003 final : public TetrisGameState {
 public:
  Level_003() : TetrisGameState({.levelNum = 3, .cantCels = 1, .cantCamadas = 3, .extraCels = 1}) {
    plantsSpecialItem = true;
    introduceMove(1, 2);
  }

 private:
  void createCels() override { send(medium(right, 0.6).after(SECS_TO_CELLS).dropping(Drop::any)); }

  void crearNuevaCamada(int wave) override {
    switch (wave) {
      case 0: return send(small(right, 0.25));
      case 1: return send(medium(right, 0.4).dropping(Drop::any));
      case 2:
        cantCels = 2;
        setChatY(LOWER_CHAT_Y);
        return say({"tetris_3_01"}, [this] { startCanion(); });
    }
  }

  // The key takes a third place in the quota, so the level waits until it has been picked up.
  void startCanion() {
    const bool withKey = !GameData::getInstance().survivalModeUnlocked;
    if (withKey) heldInQuota = Drop::survivalModeUnlocked;
    addDancersDelayed(Doors::left, 0.3s);
    send(quota(withKey ? 3 : 2), {cannon(left, 0.95)
                                      .after(CEL_TIME_AFTER_DANCE)
                                      .dropping(withKey ? Drop::survivalModeUnlocked : Drop::random),
                                  big(left, 0.95).after(5s)});
  }
};

}  // namespace game::Levels::TetrisWorld
