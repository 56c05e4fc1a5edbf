// Two staircases fall from the walls towards a gap in the middle. Hard adds a wave of medium ones.
#pragma once

#include "game/States/GameStates/SnowBrosGameState.h"

namespace game::Levels::SnowBrosWorld {

using namespace waves;
using namespace Constants;

// Opens both waves with the same pair of ice cells and follows them with three identical groups of
// four. That makes 2 + 3 * 4 = 14 cells each time, so one quota serves both waves.
class Level_006 final : public SnowBrosGameState {
 public:
  Level_006() : SnowBrosGameState({.levelNum = 6, .cantCels = 14, .extraCamadas = 1}) {}

 private:
  void createPlatforms() override {
    // Each step lies 40 further in and 10 lower, alternating between left and right.
    addLedges({{0, 70, 0.06},
               {440, 70, 0.06},
               {40, 80, 0.12},
               {400, 80, 0.12},
               {80, 90, 0.18},
               {360, 90, 0.18},
               {120, 100, 0.24},
               {320, 100, 0.24}});
  }

  static Wave iceFromTheWalls() { return {ice(right, 0.1), ice(left, 0.9)}; }

  void createCels() override {
    const Wave four{small(right, 0.86), small(right, 0.76), small(left, 0.24), small(left, 0.14)};
    // The inner delay moves only the small cells, which come 5, 10 and 15 s after the ice; the
    // outer one moves the whole wave.
    send(Wave{iceFromTheWalls(), every(5s, {four, four, four}).after(5s)}.after(SECS_TO_CELLS));
  }

  void crearNuevaCamada(int /*wave*/) override {
    const Wave four{medium(right, 0.82), medium(left, 0.18), medium(right, 0.18), medium(left, 0.82)};
    send({iceFromTheWalls(), every(6s, {four, four, four}).after(6s)});
  }
};

}  // namespace game::Levels::SnowBrosWorld
