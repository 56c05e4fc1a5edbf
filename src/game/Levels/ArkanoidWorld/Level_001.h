// A plain wall of seven lines, with small and then medium cells gnawing at it from above.
#pragma once

#include "game/States/GameStates/ArkanoidGameState.h"

namespace game::Levels::ArkanoidWorld {

using namespace waves;

// The level hands its wall and its cells to the base class through two overrides, and its totals
// through the constructor.
class Level_001 final : public ArkanoidGameState {
 public:
  // The totals agree with the wave below: ten small and ten medium cells make 20, and the two
  // under onHard are the extra ones. A cell added to a list changes these sums.
  Level_001() : ArkanoidGameState({.levelNum = 1, .cantCels = 20, .extraCels = 2}) {
    introduceAfterWall(2s, {"arkanoid_1_01", "arkanoid_1_02"});
  }

 private:
  void createPlatforms() override {
    // clang-format off
    buildWall(120, {
        "22222222222",
        "33333333333",
        "44444444444",
        "00000000000",
        "11111111111",
        "22222222222",
        "33333333333",
    });
    // clang-format on
  }

  void createCels() override {
    // Ten cells at 2 s apart fill 20 s, so the medium ones follow at 20 s without a gap, and the
    // hard pair at 40 s.
    const Wave wave{
        every(2s, {small(left, 0.92), small(right, 0.90).soldier(), small(right, 0.82),
                   small(right, 0.74).soldier(), small(right, 0.66), small(left, 0.58).soldier(),
                   small(left, 0.50), small(right, 0.42).soldier(), small(left, 0.34),
                   small(left, 0.26).soldier()}),
        every(2s, {medium(right, 0.18), medium(right, 0.10).soldier(), medium(left, 0.02),
                   medium(right, 0.98).soldier(), medium(left, 0.90), medium(right, 0.82).soldier(),
                   medium(right, 0.74), medium(left, 0.16).soldier().dropping(Drop::any), medium(left, 0.84),
                   medium(right, 0.52).soldier()})
            .after(20s),
        every(2s, {medium(left, 0.42), medium(right, 0.50).soldier()}).after(40s).onHard()};
    // The delay moves the whole wave, so the offsets inside it count from the end of that delay.
    send(wave.after(Constants::SECS_TO_CELLS));
  }
};

}  // namespace game::Levels::ArkanoidWorld
