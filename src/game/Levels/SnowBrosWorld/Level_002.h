// Small, medium and big come in pairs onto one ledge between two heads; then medium ones of every rank.
#pragma once

#include "game/States/GameStates/SnowBrosGameState.h"

namespace game::Levels::SnowBrosWorld {

using namespace waves;
using namespace Constants;

// Sends three mirrored pairs 6 s apart, which make up the quota of six, and then a second wave
// that grows with the difficulty.
class Level_002 final : public SnowBrosGameState {
 public:
  Level_002() : SnowBrosGameState({.levelNum = 2, .cantCels = 6, .cantCamadas = 1}) {}

 private:
  void createPlatforms() override {
    // The heads close both ends of the row: 160 is the first ledge's x, and 320 is the last one's
    // plus 40.
    addHeads({{160, 130, true, 0}, {320, 130, false, 0}});
    addLedges({{160, 130, 0.06}, {200, 130, 0.12}, {240, 130, 0.12}, {280, 130, 0.06}});
  }

  void createCels() override {
    send(every(6s, {{small(right, 0.18), small(left, 0.82)},
                    {medium(right, 0.18), medium(left, 0.82)},
                    {big(right, 0.18), big(left, 0.82)}})
             .after(SECS_TO_CELLS));
  }

  void crearNuevaCamada(int /*wave*/) override {
    // Pairs come at 0, 2 and 4 s, six cells in all; hard adds pairs at 6 and 8 s and the big ones
    // at 12 s, for twelve. The hard pairs name Wave because a bare braced list has no onHard to
    // call.
    send({every(2s, {{medium(right, 0.9), medium(left, 0.1)},
                     {medium(right, 0.8).soldier(), medium(left, 0.2).soldier()},
                     {medium(right, 0.7).armored(), medium(left, 0.3).armored()},
                     Wave{medium(right, 0.6).soldier(), medium(left, 0.4).armored()}.onHard(),
                     Wave{medium(right, 0.6).armored(), medium(left, 0.4).soldier()}.onHard()}),
          Wave{big(right, 0.5), big(left, 0.5)}.after(12s).onHard()});
  }
};

}  // namespace game::Levels::SnowBrosWorld
