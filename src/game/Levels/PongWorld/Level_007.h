// One long wave: a bomb every 4 s from four places in turn, and a big cell in the middle every 16 s.
#pragma once

#include "game/States/GameStates/PongGameState.h"

namespace game::Levels::PongWorld {

using namespace waves;
using namespace Constants;

class Level_007 final : public PongGameState {
 public:
  Level_007() : PongGameState({.levelNum = 7, .cantCels = 20, .extraCels = 2}) {}

 private:
  void createCels() override {
    const Wave bombs = every(4s, {bomb(right, 0.75), bomb(right, 0.55), bomb(left, 0.25), bomb(left, 0.45)});
    send(Wave{every(16s, {bombs, bombs, bombs, bombs}),
              every(16s, {big(right, 0.5).soldier(), big(left, 0.5).soldier(), big(right, 0.5).captain(),
                          big(left, 0.5).captain()})
                  .after(6s),
              together({big(right, 0.5).captain(), big(left, 0.5).captain()}).after(60s).onHard()}
             .after(SECS_TO_CELLS));
  }
};

}  // namespace game::Levels::PongWorld
