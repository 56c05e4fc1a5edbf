// A big cell every five seconds: trapper, armoured, soldier, and again.
#pragma once

#include "game/States/GameStates/KunfuMasterGameState.h"

namespace game::Levels::KunfuMasterWorld {

using namespace waves;
using namespace Constants;

// Keeps one big cell coming every 5s through a single wave, by joining an opening six to repeats
// of a trio.
class Level_006 final : public KunfuMasterGameState {
 public:
  Level_006() : KunfuMasterGameState({.levelNum = 6, .cantCels = 12, .extraCels = 3}) { bgExtra = "3"; }

 private:
  void createCels() override {
    const Wave opening =
        every(5s, {big(left, 0.75).trapper(), big(right, 0.55).armored(), big(left, 0.25).soldier(),
                   big(right, 0.85).trapper(), big(left, 0.65).armored(), big(right, 0.45).soldier()});
    const Wave trio =
        every(5s, {big(left, 0.25).trapper(), big(right, 0.95).armored(), big(left, 0.05).soldier()});
    // The opening's last cell enters at 25s, so the trios start at 30s, 45s and, on hard, 60s,
    // without a break in the beat. Six and two threes make 12.
    send(together({opening, every(15s, {trio, trio, trio.onHard()}).after(30s)}).after(SECS_TO_CELLS));
  }
};

}  // namespace game::Levels::KunfuMasterWorld
