// A steel mast parts two checkerboards. The cells come in threes, each size in turn.
#pragma once

#include "game/States/GameStates/ArkanoidGameState.h"

namespace game::Levels::ArkanoidWorld {

using namespace waves;

class Level_006 final : public ArkanoidGameState {
 public:
  // Six trios make the 18 cells, and the six sent together on hard are the extra ones.
  Level_006() : ArkanoidGameState({.levelNum = 6, .cantCels = 18, .extraCels = 6}) { bgExtra = "2"; }

 private:
  // Eight lines hold nothing but the mast, in the middle column, and fourteen add the
  // checkerboards. Neighbouring lines are shifted by one column, so a brick has gaps at its sides
  // and above and below it.
  void createPlatforms() override {
    // clang-format off
    buildWall(0, {
        ".....#.....",
        ".....#.....",
        ".....#.....",
        ".....#.....",
        ".....#.....",
        ".....#.....",
        ".....#.....",
        ".....#.....",
        "?.?.?#?.?.?",
        ".?.?.#.?.?.",
        "?.?.?#?.?.?",
        ".?.?.#.?.?.",
        "?.?.?#?.?.?",
        ".?.?.#.?.?.",
        "?.?.?#?.?.?",
        ".?.?.#.?.?.",
        "?.?.?#?.?.?",
        ".?.?.#.?.?.",
        "?.?.?#?.?.?",
        ".?.?.#.?.?.",
        "?.?.?#?.?.?",
        ".?.?.#.?.?.",
    });
    // clang-format on
  }

  void createCels() override {
    // The inner braces make a trio one entry of the list, so the 4 s pass between trios, not
    // between cells. Six entries take 24 s, which is when the hard group comes, all of it ranked
    // as soldiers.
    const Wave wave{every(4s, {{small(left, 0.4).soldier(), small(left, 0.45), small(left, 0.7)},
                               {small(right, 0.6).soldier(), small(right, 0.55), small(right, 0.3)},
                               {medium(left, 0.6).soldier(), medium(left, 0.45), medium(left, 0.7)},
                               {medium(right, 0.4).soldier(), medium(right, 0.55), medium(right, 0.3)},
                               {big(left, 0.7).soldier(), big(left, 0.3), big(left, 0.9)},
                               {big(right, 0.3).soldier(), big(right, 0.7), big(right, 0.1)}}),
                    together({small(left, 0.4), small(right, 0.6), medium(left, 0.45), medium(right, 0.55),
                              big(left, 0.7), big(right, 0.3)})
                        .ranked(Rank::soldier)
                        .after(24s)
                        .onHard()};
    send(wave.after(Constants::SECS_TO_CELLS));
  }
};

}  // namespace game::Levels::ArkanoidWorld
