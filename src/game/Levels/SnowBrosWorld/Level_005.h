// Clusters of eight small snowballs fall together between two ledges, each capped at its inner end.
#pragma once

#include "game/States/GameStates/SnowBrosGameState.h"

namespace game::Levels::SnowBrosWorld {

using namespace waves;
using namespace Constants;

// Nests one schedule in another: the outer every sets the clusters 6 s apart, and the inner ones
// set the cells of a cluster CLOSE apart. Five clusters of eight fill the quota of 40, and the
// sixth, marked onHard, accounts for the 8 extra cells. The second wave is just a mirrored pair of
// ice cells.
class Level_005 final : public SnowBrosGameState {
 public:
  Level_005() : SnowBrosGameState({.levelNum = 5, .cantCels = 40, .cantCamadas = 1, .extraCels = 8}) {}

 private:
  // Eight cells at this spacing are out within 0.28 s, so they come down as one clump.
  static constexpr Seconds CLOSE = 0.04s;

  void createPlatforms() override {
    // The heads face each other across the gap from 144 to 336: the left one lies 40 past the
    // ledge at 104, the right one at the x of its own ledge.
    addHeads({{144, 120, false, 0}, {336, 120, true, 0}});
    addLedges({{64, 120, 0.12}, {104, 120, 0.06}, {336, 120, 0.06}, {376, 120, 0.12}});
  }

  void createCels() override {
    // Each cluster holds one soldier and one armored cell among six plain ones, and stays within a
    // narrow band, here 0.22 to 0.28. Adding or dropping a cell also means changing the
    // constructor's counts.
    send(every(6s, {every(CLOSE, {small(right, 0.25).soldier(), small(right, 0.22), small(right, 0.27),
                                  small(right, 0.28), small(right, 0.23), small(right, 0.26),
                                  small(right, 0.24).armored(), small(right, 0.28)}),
                    every(CLOSE, {small(left, 0.75), small(left, 0.79), small(left, 0.77).soldier(),
                                  small(left, 0.78), small(left, 0.80), small(left, 0.76),
                                  small(left, 0.81).armored(), small(left, 0.78)}),
                    every(CLOSE, {small(left, 0.46), small(left, 0.50).soldier(), small(left, 0.45),
                                  small(left, 0.48), small(left, 0.47).armored(), small(left, 0.46),
                                  small(left, 0.50), small(left, 0.47)}),
                    every(CLOSE, {small(left, 0.88), small(left, 0.89).armored(), small(left, 0.88),
                                  small(left, 0.93), small(left, 0.91).soldier(), small(left, 0.89),
                                  small(left, 0.91), small(left, 0.93)}),
                    every(CLOSE, {small(right, 0.12).armored(), small(right, 0.09), small(right, 0.11),
                                  small(right, 0.10).soldier(), small(right, 0.12), small(right, 0.10),
                                  small(right, 0.09), small(right, 0.11)}),
                    every(CLOSE, {small(right, 0.66), small(right, 0.69), small(right, 0.71).armored(),
                                  small(right, 0.68), small(right, 0.68).soldier(), small(right, 0.66),
                                  small(right, 0.70), small(right, 0.67)})
                        .onHard()})
             .after(SECS_TO_CELLS));
  }

  void crearNuevaCamada(int /*wave*/) override { send({ice(right, 0.1), ice(left, 0.9)}); }
};

}  // namespace game::Levels::SnowBrosWorld
