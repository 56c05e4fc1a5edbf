// Flocks of eight small soldiers, then two lava cells out of the cone.
#pragma once

#include "game/States/GameStates/WonderBoyGameState.h"

namespace game::Levels::WonderBoyWorld {

using namespace waves;
using namespace Constants;

// Sends flocks of small soldiers from alternating sides and then, in the one later wave, erupts
// and sends two lava cells together.
class Level_005 final : public WonderBoyGameState {
 public:
  // Four flocks of eight make the 32 of cantCels, and the fifth, marked onHard, makes the 8 of
  // extraCels. A fraction added to or taken from a flock changes these sums.
  Level_005()
      : WonderBoyGameState(
            {.levelNum = 5, .cantCels = 32, .cantCamadas = 1, .tobrinoStartingX = 80, .extraCels = 8}) {
    bgExtra = "2";
  }

 private:
  static constexpr Seconds FLOCK_GAP = 0.04s;

  // One small soldier serves as the pattern for the whole flock, and each fraction gives one cell
  // its place.
  static Wave flock(Direction direction, std::initializer_list<double> fractions) {
    return across(small(direction).soldier(), fractions, FLOCK_GAP);
  }

  void createCels() override {
    send(every(6s, {flock(left, {0.65, 0.69, 0.67, 0.68, 0.70, 0.66, 0.71, 0.68}),
                    flock(right, {0.26, 0.29, 0.31, 0.28, 0.28, 0.26, 0.30, 0.27}),
                    flock(right, {0.46, 0.49, 0.51, 0.48, 0.48, 0.46, 0.50, 0.47}),
                    flock(left, {0.55, 0.59, 0.57, 0.58, 0.60, 0.56, 0.61, 0.58}),
                    flock(left, {0.85, 0.89, 0.87, 0.88, 0.90, 0.86, 0.91, 0.88}).onHard()})
             .after(SECS_TO_CELLS));
  }

  void crearNuevaCamada(int /*wave*/) override {
    erupt();
    send(together({lava(left, 0.4), lava(right, 0.5)}).after(2s));
  }

  [[nodiscard]] bool drawSpiderwebs() const override { return false; }
};

}  // namespace game::Levels::WonderBoyWorld
