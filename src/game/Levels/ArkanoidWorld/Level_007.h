// A staircase, down which every cell comes hopping from the left.
#pragma once

#include "game/States/GameStates/ArkanoidGameState.h"

namespace game::Levels::ArkanoidWorld {

using namespace waves;

// All the cells start near the left edge and head right, above the low end of the stairs.
class Level_007 final : public ArkanoidGameState {
 public:
  // Six plain cells and six that are cannons or crosses make the 12, and the six under onHard are
  // the extra ones.
  Level_007() : ArkanoidGameState({.levelNum = 7, .cantCels = 12, .extraCels = 6}) {
    bgExtra = "2";
    introduceBg("bg2", "bg3");
  }

 private:
  // Each line is one brick longer than the line above, from 1 to 11, which makes steps one brick
  // wide.
  void createPlatforms() override {
    // clang-format off
    buildWall(80, {
        "3..........",
        "44.........",
        "000........",
        "1111.......",
        "22222......",
        "333333.....",
        "4444444....",
        "00000000...",
        "111111111..",
        "2222222222.",
        "33333333333",
    });
    // clang-format on
  }

  void createCels() override {
    // The first six take 12 s at 2 s apart. On hard, the third list starts 2 s after the second
    // with the same 4 s beat, so its cells fall midway between the others: 12, 14, 16, 18 and so
    // on.
    const Wave wave{
        every(2s, {medium(right, 0.01).soldier(), small(right, 0.01).soldier(), big(right, 0.01).soldier(),
                   medium(right, 0.01), small(right, 0.01), big(right, 0.01)}),
        every(4s, {cannon(right, 0.01), cross(right, 0.01), cannon(right, 0.01), cross(right, 0.01),
                   cannon(right, 0.01), cross(right, 0.01)})
            .after(12s),
        every(4s, {medium(right, 0.04).soldier(), small(right, 0.04).soldier(), big(right, 0.04).soldier(),
                   medium(right, 0.04), small(right, 0.04), big(right, 0.04)})
            .after(14s)
            .onHard()};
    send(wave.after(Constants::SECS_TO_CELLS));
  }
};

}  // namespace game::Levels::ArkanoidWorld
