// A big cell from one side and a bomb from the other, by turns.
#pragma once

#include "game/States/GameStates/KunfuMasterGameState.h"

namespace game::Levels::KunfuMasterWorld {

using namespace waves;
using namespace Constants;

// Sends big cells and bombs in facing pairs every 5s, changing sides each time, over two rounds
// and one more pair on hard.
class Level_008 final : public KunfuMasterGameState {
 public:
  Level_008() : KunfuMasterGameState({.levelNum = 8, .cantCels = 16, .extraCels = 2}) { bgExtra = "3"; }

 private:
  static Wave fromRight(Rank rank) { return {big(left, 0.9).ranked(rank), bomb(right, 0.1)}; }
  static Wave fromLeft(Rank rank) { return {big(right, 0.1).ranked(rank), bomb(left, 0.9)}; }

  void createCels() override {
    const Wave round = every(5s, {fromRight(Rank::basic), fromLeft(Rank::soldier), fromRight(Rank::armored),
                                  fromLeft(Rank::trapper)});
    // A round has four pairs 5s apart, so a step of 20s joins the rounds evenly. Two rounds of
    // eight make 16, and the hard pair is the extra 2.
    send(every(20s, {round, round, fromRight(Rank::basic).onHard()}).after(SECS_TO_CELLS));
  }
};

}  // namespace game::Levels::KunfuMasterWorld
