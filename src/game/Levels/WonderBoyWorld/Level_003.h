// The first cross cell, each wave with one, among small, then medium, then big cells.
#pragma once

#include "game/States/GameStates/WonderBoyGameState.h"

namespace game::Levels::WonderBoyWorld {

using namespace waves;
using namespace Constants;

// Each wave is a list of four cells spaced by every, where left and right alternate with ordinary
// cells and soldiers, plus a cross kept outside that spacing.
class Level_003 final : public WonderBoyGameState {
 public:
  // Four spaced cells and the cross make the five of cantCels, in the opening wave and in both
  // later ones.
  Level_003() : WonderBoyGameState({.levelNum = 3, .cantCels = 5, .cantCamadas = 2}) {}

 private:
  void createCels() override {
    send(Wave{every(2s, {small(right, 0.45), small(left, 0.15).soldier(), small(right, 0.55),
                         small(left, 0.95).soldier()}),
              cross(left, 0.95)}
             .after(SECS_TO_CELLS));
  }

  // Cases 0 and 1 are the two of cantCamadas; another number would send nothing.
  void crearNuevaCamada(int wave) override {
    switch (wave) {
      case 0:
        return send({every(3.5s, {medium(left, 0.9), medium(right, 0.2).soldier(), medium(right, 0.7),
                                  medium(left, 0.2).soldier()}),
                     cross(right, 0.2)});
      case 1:
        return send({every(6s, {big(left, 0.4), big(right, 0.9).soldier(), big(right, 0.2),
                                big(left, 0.7).soldier()}),
                     cross(right, 0.7)});
    }
  }
};

}  // namespace game::Levels::WonderBoyWorld
