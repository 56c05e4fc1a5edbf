// Six tight flocks of seven big cells, between two burning towers.
#pragma once

#include "game/States/GameStates/DonkeyKongGameState.h"

namespace game::Levels::DonkeyKongWorld {

using namespace waves;
using namespace Constants;

// Sends six flocks 8s apart, plain cells heading left by turns with ranked ones heading right, and
// their 6 * 7 cells make up the 42 of cantCels.
class Level_005 final : public DonkeyKongGameState {
 public:
  Level_005() : DonkeyKongGameState({.levelNum = 5, .cantCels = 42}) { bgExtra = "2"; }

 private:
  void createPlatforms() override {
    // x is the middle of a tower. The offsets suit pieces 40 wide placed by their left edge: for x
    // = 120, girders at 80 and 120 cover 80 to 160.
    for (const double x : {120, 360}) {
      girders({x - 40, x}, 170, 0.36s);
      ladders({x - 20, x + 20}, 170, 0.24s);
      breakables({x - 60, x - 20, x + 20}, 220, 0.12s);
      brokenLadders({x - 40, x + 40}, 220, 0s);
      oilBarrel(x, 170, BOTH_SIDES, 0.61s);
    }
  }

  void createCels() override {
    // Six gaps of 0.04s bring a whole flock out within 0.24s, so it acts as one body.
    constexpr Seconds GAP = 0.04s;
    send(every(8s, {across(big(left), {0.85, 0.89, 0.87, 0.88, 0.9, 0.86, 0.91}, GAP),
                    across(big(right).soldier(), {0.46, 0.49, 0.51, 0.48, 0.48, 0.46, 0.5}, GAP),
                    across(big(left), {0.65, 0.69, 0.67, 0.68, 0.7, 0.66, 0.71}, GAP),
                    across(big(right).armored(), {0.26, 0.29, 0.31, 0.28, 0.28, 0.26, 0.3}, GAP),
                    across(big(left), {0.55, 0.59, 0.57, 0.58, 0.6, 0.56, 0.61}, GAP),
                    across(big(right).captain(), {0.06, 0.09, 0.11, 0.08, 0.08, 0.36, 0.1}, GAP)})
             .after(SECS_TO_CELLS));
  }
};

}  // namespace game::Levels::DonkeyKongWorld
