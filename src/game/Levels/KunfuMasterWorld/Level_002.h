// Two ranks of four, three times over and each time tougher.
#pragma once

#include "game/States/GameStates/KunfuMasterGameState.h"

namespace game::Levels::KunfuMasterWorld {

using namespace waves;
using namespace Constants;

// Sends the same formation of eight in three waves, changing only size and rank.
class Level_002 final : public KunfuMasterGameState {
 public:
  Level_002() : KunfuMasterGameState({.levelNum = 2, .cantCels = 8, .cantCamadas = 2}) {}

 private:
  static Wave twoRanks(CellWord size, Rank first, Rank second) {
    // Both ranks are made from this one group, so the second enters 0.5s later at the very same
    // places; two fours give the 8 of cantCels.
    const Wave four{size(right, 0.75), size(right, 0.55), size(left, 0.25), size(left, 0.45)};
    return every(0.5s, {four.ranked(first), four.ranked(second)});
  }

  void createCels() override { send(twoRanks(small, Rank::basic, Rank::basic).after(SECS_TO_CELLS)); }

  void crearNuevaCamada(int wave) override {
    send(twoRanks(wave == 0 ? small : medium, Rank::soldier, Rank::armored));
  }
};

}  // namespace game::Levels::KunfuMasterWorld
