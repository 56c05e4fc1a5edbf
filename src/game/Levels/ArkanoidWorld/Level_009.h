// A chevron with steel studs, which funnels big cells and shooters into the middle.
#pragma once

#include "game/States/GameStates/ArkanoidGameState.h"

namespace game::Levels::ArkanoidWorld {

using namespace waves;

// The waves hold 2 + 2 + 6 = 10 regular cells for cantCels and 2 + 2 = 4 hard ones for extraCels,
// so the lists and the counts must change together.
class Level_009 final : public ArkanoidGameState {
 public:
  Level_009() : ArkanoidGameState({.levelNum = 9, .cantCels = 10, .extraCels = 4}) { bgExtra = "3"; }

 private:
  // Down each column the digits step by one and wrap after 4: the first reads 2, 3, 4, 0, 1, 2, 3,
  // 4. Each row mirrors about its middle, so edit both sides alike.
  void createPlatforms() override {
    // clang-format off
    buildWall(100, {
        "2.........2",
        "32.......23",
        "432.....234",
        "0432...2340",
        "10432.23401",
        "21043234012",
        "32104340123",
        "43210401234",
        ".#3210123#.",
        "..4321234..",
        "...#323#...",
        "....434....",
        ".....#.....",
    }, Pop::downEachColumn);
    // clang-format on
  }

  void createCels() override {
    // The run of six is shifted by 18 s and spans five gaps of 6 s, so the hard pairs at 56 s and
    // 64 s come after its last cell.
    const Wave wave{together({big(left, 0.7).soldier(), big(right, 0.3).soldier()}),
                    together({cannon(right, 0.5), cross(left, 0.5)}).after(12s),
                    every(6s, {big(left, 0.6), spitter(right, 0.4), big(right, 0.4), spitter(left, 0.6),
                               big(left, 0.3), spitter(right, 0.7)})
                        .after(18s),
                    together({cross(right, 0.9), cannon(left, 0.1)}).after(56s).onHard(),
                    together({spitter(left, 0.2), spitter(right, 0.8)}).after(64s).onHard()};
    send(wave.after(Constants::SECS_TO_CELLS));
  }
};

}  // namespace game::Levels::ArkanoidWorld
