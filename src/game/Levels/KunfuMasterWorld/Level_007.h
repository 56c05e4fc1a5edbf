// Twin bombs that part as they appear.
#pragma once

#include "game/States/GameStates/KunfuMasterGameState.h"

namespace game::Levels::KunfuMasterWorld {

using namespace waves;
using namespace Constants;

// Sends twelve pairs of bombs, each pair from one place in opposite directions, and three groups
// of four more on hard.
class Level_007 final : public KunfuMasterGameState {
 public:
  Level_007() : KunfuMasterGameState({.levelNum = 7, .cantCels = 24, .extraCels = 12}) {
    bgExtra = "2";
    introduceWith({"kungfumaster_6_01", "kungfumaster_6_02"});
  }

 private:
  void createCels() override {
    // Both directions read this one list, which is what keeps the twins together. Its 12 places
    // give the 24 of cantCels.
    const auto places = {0.43, 0.26, 0.87, 0.52, 0.33, 0.12, 0.64, 0.71, 0.9, 0.09, 0.58, 0.81};
    const Wave fours =
        every(8s, {{bomb(left, 0.5), bomb(right, 0.5), bomb(right, 0.3), bomb(left, 0.7)},
                   {bomb(right, 0.45), bomb(left, 0.55), bomb(left, 0.75), bomb(right, 0.25)},
                   {bomb(right, 0.35), bomb(left, 0.65), bomb(left, 0.85), bomb(right, 0.15)}});
    // The last twins enter at 44s, so the hard fours follow 8s later, at 52s, 60s and 68s.
    send(
        together({across(bomb(right), places, 4s), across(bomb(left), places, 4s), fours.after(52s).onHard()})
            .after(SECS_TO_CELLS));
  }
};

}  // namespace game::Levels::KunfuMasterWorld
