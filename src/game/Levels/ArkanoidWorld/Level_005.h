// Two steel-bottomed pits in a low wall, and cells that shoot.
#pragma once

#include "game/States/GameStates/ArkanoidGameState.h"

namespace game::Levels::ArkanoidWorld {

using namespace waves;

// Every second cell is a big one, and those between them are a cannon, a spitter, a cross and a
// spitter, in both halves of the wave.
class Level_005 final : public ArkanoidGameState {
 public:
  // Eight cells in the first list, and eight more in the one under onHard.
  Level_005() : ArkanoidGameState({.levelNum = 5, .cantCels = 8, .extraCels = 8}) { bgExtra = "2"; }

 private:
  void createPlatforms() override {
    // clang-format off
    buildWall(140, {
        "??..???..??",
        "??..???..??",
        "??..???..??",
        "??##???##??",
    });
    // clang-format on
  }

  void createCels() override {
    // Eight cells at 5 s apart take 40 s, so the hard list carries on where the first ends and
    // doubles the length of the wave.
    const Wave wave{every(5s, {cannon(left, 0.66), big(right, 0.4), spitter(right, 0.34), big(left, 0.6),
                               cross(left, 0.5), big(right, 0.6).soldier(), spitter(right, 0.5),
                               big(left, 0.4).soldier()}),
                    every(5s, {cannon(right, 0.2), big(left, 0.8), spitter(right, 0.3),
                               big(left, 0.7).soldier().dropping(Drop::any), cross(right, 0.7),
                               big(left, 0.3).soldier(), spitter(right, 0.8), big(left, 0.2).soldier()})
                        .after(40s)
                        .onHard()};
    send(wave.after(Constants::SECS_TO_CELLS));
  }
};

}  // namespace game::Levels::ArkanoidWorld
