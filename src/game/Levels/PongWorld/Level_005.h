// Two herds of small cells, then big ones in pairs that always drop a power-up.
#pragma once

#include "game/States/GameStates/PongGameState.h"

namespace game::Levels::PongWorld {

using namespace waves;
using namespace Constants;

// Both herds come from createManada and differ only in rank and in the opening delay, while the
// closing big pairs are built inside crearNuevaCamada. The quota given to the constructor has to
// agree with what createManada yields: four groups of eight make the 32 cells, and the group
// marked onHard makes the 8 extra ones.
class Level_005 final : public PongGameState {
 public:
  Level_005() : PongGameState({.levelNum = 5, .cantCels = 32, .cantCamadas = 2, .extraCels = 8}) {}

 private:
  using Places = std::initializer_list<double>;

  // Groups of eight, 4 s apart, each all one way; a fifth on normal and hardcore.
  static Wave createManada(Rank rank) {
    const auto group = [rank](Direction direction, Places places) {
      // Eight cells 0.04 s apart are all out within 0.28 s, so a group has fully entered well
      // before the next one starts 4 s later.
      return across(small(direction).ranked(rank), places, 0.04s);
    };
    return every(4s, {group(left, {0.85, 0.89, 0.87, 0.88, 0.90, 0.86, 0.91, 0.88}),
                      group(right, {0.46, 0.49, 0.51, 0.48, 0.48, 0.46, 0.50, 0.47}),
                      group(left, {0.65, 0.69, 0.67, 0.68, 0.70, 0.66, 0.71, 0.68}),
                      group(right, {0.26, 0.29, 0.31, 0.28, 0.28, 0.26, 0.30, 0.27}),
                      group(left, {0.55, 0.59, 0.57, 0.58, 0.60, 0.56, 0.61, 0.58}).onHard()});
  }

  void createCels() override { send(createManada(Rank::armored).after(SECS_TO_CELLS)); }

  void crearNuevaCamada(int wave) override {
    const auto pair = [](Rank leftRank, Rank rightRank) {
      // The two cells mirror each other, 0.9 against 0.1, and the callers swap the ranks from one
      // pair to the next.
      return together({big(left, 0.9).ranked(leftRank).dropping(Drop::any),
                       big(right, 0.1).ranked(rightRank).dropping(Drop::any)});
    };
    switch (wave) {
      case 0: return send(createManada(Rank::trapper));
      case 1:
        return send(every(5s, {pair(Rank::armored, Rank::trapper), pair(Rank::trapper, Rank::armored),
                               pair(Rank::armored, Rank::trapper)}));
    }
  }
};

}  // namespace game::Levels::PongWorld
