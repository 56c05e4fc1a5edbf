// Three waves of twelve, one size each, in two mirrored lines whose outer cells are ranked.
#pragma once

#include "game/States/GameStates/PongGameState.h"

namespace game::Levels::PongWorld {

using namespace waves;
using namespace Constants;

class Level_004 final : public PongGameState {
 public:
  Level_004() : PongGameState({.levelNum = 4, .cantCels = 12, .cantCamadas = 2}) {}

 private:
  // A cell on each side every 0.1 s, from the middle out; the last three of a side take these ranks.
  static Wave mirrored(CellWord size, Rank fourth, Rank fifth, Rank sixth) {
    const auto twins = [&](double offset, Rank rank) {
      return together({size(right, 0.5 + offset).ranked(rank), size(left, 0.5 - offset).ranked(rank)});
    };
    return every(0.1s, {twins(-0.1, Rank::basic), twins(0, Rank::basic), twins(0.1, Rank::basic),
                        twins(0.2, fourth), twins(0.3, fifth), twins(0.4, sixth)});
  }

  void createCels() override {
    send(mirrored(small, Rank::armored, Rank::trapper, Rank::soldier).after(SECS_TO_CELLS));
  }

  void crearNuevaCamada(int wave) override {
    switch (wave) {
      case 0: return send(mirrored(medium, Rank::trapper, Rank::soldier, Rank::armored));
      case 1: return send(mirrored(big, Rank::soldier, Rank::armored, Rank::trapper));
    }
  }
};

}  // namespace game::Levels::PongWorld
