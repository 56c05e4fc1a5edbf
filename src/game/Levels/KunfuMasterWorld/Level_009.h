// A storm: bombs and big cells between showers.
#pragma once

#include "game/States/GameStates/KunfuMasterGameState.h"

namespace game::Levels::KunfuMasterWorld {

using namespace waves;
using namespace Constants;

// Plays one long scripted wave in which bombs and big cells land in steps five seconds apart, some
// of them with rain alongside. The constructor sets the quota and the opening talk; createCels
// then books the lightning and sends the storm, with an encore behind it on hard.
class Level_009 final : public KunfuMasterGameState {
 public:
  Level_009() : KunfuMasterGameState({.levelNum = 9, .cantCels = 18, .extraCels = 14}) {
    bgExtra = "3";
    introduceWith({"kungfumaster_9_01"});
  }

 private:
  // These lean 7.5 degrees to either side of PI / 2, the angle of the downpour: 82.5 and 97.5
  // degrees.
  static constexpr double RIGHTWARD = 11 * PI / 24;
  static constexpr double LEFTWARD = 13 * PI / 24;

  void createCels() override {
    clonoJuggler.delayCall(*this, 0.3 * SECS_TO_CELLS, [this] { playRainLightning(); });

    const Wave downpour{rain(0.48, PI / 2), rain(0.52, PI / 2)};
    const Wave storm =
        every(5s, {{bomb(right, 0.1), big(left, 0.9), rain(0.03, RIGHTWARD), rain(0.97, LEFTWARD)},
                   {bomb(left, 0.9), big(right, 0.1).soldier()},
                   {bomb(right, 0.6), big(right, 0.4), downpour},
                   {bomb(left, 0.4), big(left, 0.6).armored()},
                   {bomb(right, 0.3), big(left, 0.7), rain(0.1, LEFTWARD), rain(0.9, RIGHTWARD)},
                   {bomb(left, 0.7), big(right, 0.3).trapper()}});
    const Wave encore = every(
        5s, {{bomb(right, 0.2), big(left, 0.8), downpour},
             {bomb(left, 0.8), big(left, 0.2)},
             {bomb(right, 0.8), big(right, 0.2), big(left, 0.8), rain(0.03, LEFTWARD), rain(0.97, RIGHTWARD)},
             {bomb(left, 0.2), big(right, 0.9).soldier().dropping(Drop::any),
              big(left, 0.1).soldier().dropping(Drop::any)}});
    // With rain counted, storm holds 18 cells (cantCels) and encore 14 (extraCels), so the numbers
    // must change together. The storm's last step comes at 25s, and encore at 30s keeps the beat.
    send(every(30s, {storm, encore.onHard()}).after(SECS_TO_CELLS));
  }
};

}  // namespace game::Levels::KunfuMasterWorld
