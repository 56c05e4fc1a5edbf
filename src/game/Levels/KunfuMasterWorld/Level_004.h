// Bombs: a procession from wall to wall, then pairs.
#pragma once

#include "game/States/GameStates/KunfuMasterGameState.h"

namespace game::Levels::KunfuMasterWorld {

using namespace waves;
using namespace Constants;

// Sends nine bombs in a moving line and then single bombs and pairs, all heading for one wave's
// quota of 17, or 21 with the two hard pairs.
class Level_004 final : public KunfuMasterGameState {
 public:
  Level_004() : KunfuMasterGameState({.levelNum = 4, .cantCels = 17, .extraCels = 4}) {
    bgExtra = "2";
    introduceWith({"kungfumaster_4_01"});
  }

 private:
  static Wave pair(double goingRight, double goingLeft) {
    return {bomb(right, goingRight), bomb(left, goingLeft)};
  }

  void createCels() override {
    const Wave procession = across(bomb(right), {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8}, 3s);
    const Wave rest = every(4s, {bomb(right, 0.9), bomb(right, 1), pair(0.5, 0.5), pair(0.3, 0.7),
                                 pair(0.7, 0.3), pair(0.4, 0.6).onHard(), pair(0.6, 0.4).onHard()});
    // The ninth bomb of the procession enters at 24s, so a start at 28s keeps the second part's 4s
    // beat.
    send(together({procession, rest.after(28s)}).after(SECS_TO_CELLS));
  }
};

}  // namespace game::Levels::KunfuMasterWorld
