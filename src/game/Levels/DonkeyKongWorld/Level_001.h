// Four squads of medium cells roll down a zigzag of planks.
#pragma once

#include "game/States/GameStates/DonkeyKongGameState.h"

namespace game::Levels::DonkeyKongWorld {

using namespace waves;
using namespace Constants;

// Four squads of six make up cantCels = 24, so a change to the squads needs a change to the count.
class Level_001 final : public DonkeyKongGameState {
 public:
  Level_001() : DonkeyKongGameState({.levelNum = 1, .cantCels = 24}) {
    introduceWith({"donkeykong_1_01"});
    delayIntro(4.3s);
  }

 private:
  void createPlatforms() override {
    breakables({190}, 60, 0.3s);
    breakables({230}, 60, 0.36s);
    // The three loops build one snake. Their time factors run 11 to 20 left to right, 20 to 29
    // right to left, then 31 to 40 left to right. Each plank sits one unit lower or higher than
    // its neighbour, which makes the slopes: the first goes from y 104 at x 30 to 113 at x 390.
    for (int c = 1; c <= 10; ++c) breakables({40.0 * c - 10}, 103 + c, (10 + c) * PLATFORM_SPEED);
    for (int c = 1; c <= 10; ++c) breakables({40.0 * c + 10}, 168 - c, (30 - c) * PLATFORM_SPEED);
    for (int c = 1; c <= 10; ++c) breakables({40.0 * c - 10}, 211 + c, (30 + c) * PLATFORM_SPEED);
    brokenLadders({350}, 220, 2.5s);
    ladders({106}, 166, 2s);
    brokenLadders({390}, 110, 1.5s);
    ladders({250}, 58, 0.5s);
    ladders({180, 140}, 58, 0s);
    ladders({180, 140}, 11, 0s);
    oilBarrel(76, 280, right, 2.75s);
  }

  void createCels() override {
    // The right squad mirrors the left: 0.03 faces 0.97.
    const Wave fromLeft = across(medium(right), {0.03, 0.06, 0.09, 0.12, 0.15, 0.18});
    const Wave fromRight = across(medium(left), {0.97, 0.94, 0.91, 0.88, 0.85, 0.82});
    // ranked leaves the const squads as they are, so each serves twice.
    send(every(7s, {fromLeft.ranked(Rank::soldier), fromRight.ranked(Rank::armored),
                    fromLeft.ranked(Rank::trapper), fromRight.ranked(Rank::captain)})
             .after(SECS_TO_CELLS));
  }
};

}  // namespace game::Levels::DonkeyKongWorld
