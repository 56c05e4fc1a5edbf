// Swarms of eight small ghosts, born in a heap, then two big ones.
#pragma once

#include "game/Levels/PacmanWorld/Script.h"

namespace game::Levels::PacmanWorld {

// Sends swarms four seconds apart, then a last pair of big ghosts. Each swarm copies one model
// cell, with its size, direction and rank, to eight places close together.
class Level_005 final : public PacmanGameState {
 public:
  Level_005() : PacmanGameState({.levelNum = 5, .cantCels = 40, .cantCamadas = 1, .extraCels = 16}) {
    bgExtra = "2";
    // The "2" above agrees with bg2, the background that this change leaves.
    introduceBg("bg2", "bg3", SHORT_BG_CHANGE_DURATION);
  }

 private:
  // The places of a swarm span at most 0.06 of the width, and its 0.04s step is tiny beside the 4s
  // between swarms.
  static Wave swarm(const Spawn& model, std::initializer_list<double> places) {
    return across(model, places, 0.04s);
  }

  void createCels() override {
    // Five swarms of eight give the 40 of cantCels, and the two hard ones the 16 of extraCels.
    // Being last, these start at 20s and 24s and leave the earlier times alone.
    send(every(4s, {swarm(small(left), {0.85, 0.89, 0.87, 0.88, 0.90, 0.86, 0.91, 0.88}),
                    swarm(small(right), {0.46, 0.49, 0.51, 0.48, 0.48, 0.46, 0.50, 0.47}),
                    swarm(small(left).armored(), {0.65, 0.69, 0.67, 0.68, 0.70, 0.66, 0.71, 0.68}),
                    swarm(small(right).armored(), {0.16, 0.19, 0.21, 0.18, 0.18, 0.16, 0.20, 0.17}),
                    swarm(small(left).armored(), {0.55, 0.59, 0.57, 0.58, 0.60, 0.56, 0.61, 0.58}),
                    swarm(small(right).soldier(), {0.76, 0.79, 0.81, 0.78, 0.78, 0.76, 0.80, 0.77}).onHard(),
                    swarm(small(left).soldier(), {0.26, 0.29, 0.31, 0.28, 0.28, 0.26, 0.30, 0.27}).onHard()})
             .after(SECS_TO_CELLS));
  }

  void crearNuevaCamada(int /*wave*/) override {
    send(together({big(left, 0.9).armored(), big(right, 0.1).soldier().dropping(Drop::any)}));
  }
};

}  // namespace game::Levels::PacmanWorld
