// A squad of soldiers in the ruins, then cannons and crosses in a long file.
#pragma once

#include "game/Levels/TetrisWorld/Script.h"

namespace game::Levels::TetrisWorld {

// Opens with a squad of six, one big and five small, all made soldiers by the rank on the group.
// The only later wave is a long file behind the dancers.
class Level_009 final : public TetrisGameState {
 public:
  Level_009() : TetrisGameState({.levelNum = 9, .cantCels = 6, .cantCamadas = 1}) { bgExtra = "1Broken"; }

 private:
  void createCels() override {
    send(together({big(left, 0.85).dropping(Drop::any), across(small(left), {0.95, 0.9, 0.85, 0.8, 0.75})})
             .ranked(Rank::soldier)
             .after(SECS_TO_CELLS));
  }

  void crearNuevaCamada(int /*wave*/) override {
    addDancers(Doors::both);
    const Wave first = every(4s, {cannon(right, 0.2), cross(left, 0.1),
                                  medium(left, 0.85).dropping(Drop::any), medium(right, 0.45)});
    const Wave second = every(4s, {cannon(right, 0.7), cross(left, 0.24),
                                   medium(left, 0.4).dropping(Drop::any), medium(right, 0.8)});
    // The first file sends at 0, 4, 8 and 12s, so the second, put off by 16s, carries on the same
    // 4s beat; it comes on hard alone.
    send(every(16s, {first, second.onHard()}).after(CEL_TIME_AFTER_DANCE));
  }
};

}  // namespace game::Levels::TetrisWorld
