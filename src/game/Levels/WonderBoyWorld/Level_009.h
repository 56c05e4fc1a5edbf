// The storm at its height: a cannon, a cross and a spitter cell under straight rains, each followed by a big
// soldier; then Dede has the last word.
#pragma once

#include "game/States/GameStates/WonderBoyGameState.h"

namespace game::Levels::WonderBoyWorld {

using namespace waves;
using namespace Constants;

class Level_009 final : public WonderBoyGameState {
 public:
  Level_009() : WonderBoyGameState({.levelNum = 9, .cantCels = 12, .cantCamadas = 1, .extraCels = 15}) {
    bgExtra = "3";
  }

 private:
  // Two rains, one at either end, and their headings.
  static Wave downpour(double leftAngle, double rightAngle, double inset) {
    return {rain(inset, leftAngle), rain(1 - inset, rightAngle)};
  }

  void createCels() override {
    lightningAfter(0.36s);
    const Wave straight = downpour(STRAIGHT_DOWN, STRAIGHT_DOWN, 0.06);
    const Wave leaning = downpour(LEANS_RIGHT, LEANS_LEFT, 0.04);
    const Wave easy = every(
        15s, {Wave{cannon(left, 0.95), big(right, 0.95).soldier().after(7.5s), straight},
              Wave{cross(right, 0.3), big(left, 0.7).soldier().dropping(Drop::any).after(7.5s), straight},
              Wave{spitter(left, 0.05), big(right, 0.05).soldier().after(7.5s), straight}});
    const Wave hard = every(
        15s,
        {Wave{cannon(right, 0.75), cannon(left, 0.25), big(left, 0.75).after(7.5s), leaning},
         Wave{cross(right, 0.3), cross(left, 0.7).dropping(Drop::any), big(left, 0.7).after(7.5s), leaning},
         Wave{spitter(left, 0.25), spitter(right, 0.75), big(right, 0.25).dropping(Drop::any).after(7.5s),
              leaning}});
    send(Wave{easy, hard.after(45s).onHard()}.after(SECS_TO_CELLS));
  }

  // The ending: a quota that is never met, so that only the last words end the level.
  void crearNuevaCamada(int /*wave*/) override {
    cantCels = 1;
    if (boyCreated) wonderBoy->stopRunning = true;
    finishWith({"wonderboy_9_01"});
  }
};

}  // namespace game::Levels::WonderBoyWorld
