// Swarms of small cells, each with a bomb for company.
#pragma once

#include "game/States/GameStates/KunfuMasterGameState.h"

namespace game::Levels::KunfuMasterWorld {

using namespace waves;
using namespace Constants;

// Sends five swarms 6s apart, and a sixth on hard, with trappers heading left by turns with
// armoured cells heading right.
class Level_005 final : public KunfuMasterGameState {
 public:
  Level_005() : KunfuMasterGameState({.levelNum = 5, .cantCels = 45, .extraCels = 9}) { bgExtra = "2"; }

 private:
  using Places = std::initializer_list<double>;

  // The bomb heads against the swarm. Eight cells and a bomb make nine, so five swarms give the 45
  // of cantCels and the hard one the 9 of extraCels.
  static Wave trappers(Places places, double bombAt) {
    return {across(small(left).trapper(), places, 0.04s), bomb(right, bombAt)};
  }
  static Wave armored(Places places, double bombAt) {
    return {across(small(right).armored(), places, 0.04s), bomb(left, bombAt)};
  }

  // A swarm of eight is out within 0.28s, which leaves nearly the whole 6s before the next.
  void createCels() override {
    send(every(6s, {trappers({0.85, 0.89, 0.87, 0.88, 0.90, 0.86, 0.91, 0.88}, 0.1),
                    armored({0.46, 0.49, 0.51, 0.48, 0.48, 0.46, 0.50, 0.47}, 0.6),
                    trappers({0.65, 0.69, 0.67, 0.68, 0.70, 0.66, 0.71, 0.68}, 0.4),
                    armored({0.26, 0.29, 0.31, 0.28, 0.28, 0.26, 0.30, 0.27}, 0.8),
                    trappers({0.55, 0.59, 0.57, 0.58, 0.60, 0.56, 0.61, 0.58}, 0.5),
                    armored({0.35, 0.39, 0.37, 0.38, 0.40, 0.36, 0.41, 0.38}, 0.7).onHard()})
             .after(SECS_TO_CELLS));
  }
};

}  // namespace game::Levels::KunfuMasterWorld
