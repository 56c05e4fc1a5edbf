// Pairs of bombs fall on a burning tower, between showers of barrels.
#pragma once

#include "game/States/GameStates/DonkeyKongGameState.h"

namespace game::Levels::DonkeyKongWorld {

using namespace waves;
using namespace Constants;

// Runs a single wave on three tracks at once: mothers and captains every 14s, pairs of bombs, and
// showers of barrels on timers of their own.
class Level_008 final : public DonkeyKongGameState {
 public:
  Level_008() : DonkeyKongGameState({.levelNum = 8, .cantCels = 16}) { bgExtra = "3"; }

 private:
  void createPlatforms() override {
    girders({180, 220, 260}, 170, 0.36s);
    ladders({200, 280}, 170, 0.24s);
    breakableRow(140, 300, 220, 0.12s);
    brokenLadders({160, 320}, 220, 0s);
    oilBarrel(220, 170, BOTH_SIDES, 0.61s);
    oilBarrel(260, 170, BOTH_SIDES, 0.61s);
  }

  // Two bombs that cross in the middle.
  static Wave bombs(double offset) { return {bomb(right, 0.5 - offset), bomb(left, 0.5 + offset)}; }

  void createCels() override {
    // The showers are 14s apart, the same beat as the mothers and captains below; change both
    // together to keep them in step.
    for (const Seconds delay : {1.2s, 15.2s, 29.2s, 43.2s}) {
      clonoJuggler.delayCall(*this, delay, [this] { dropAnticipationBarrels(); });
    }
    // Four big arrivals and six pairs of bombs make the 16 of cantCels. The pairs come at 5.2s,
    // 13.2s and 21.2s, then at 33.2s, 41.2s and 49.2s. An offset of 0.02 puts them at 0.48 and
    // 0.52, heading for each other.
    send({every(14s, {mother(right, 0.36), mother(left, 0.64), big(right, 0.4).captain(),
                      big(left, 0.6).captain()})
              .after(SECS_TO_CELLS),
          every(8s, {bombs(0), bombs(0.02), bombs(0.04)}).after(5.2s),
          every(8s, {bombs(0.06), bombs(0.04), bombs(0.06)}).after(33.2s)});
  }
};

}  // namespace game::Levels::DonkeyKongWorld
