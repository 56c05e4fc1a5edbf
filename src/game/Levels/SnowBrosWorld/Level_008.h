// Armoured cells only, in four short waves over eight ledges.
#pragma once

#include "game/States/GameStates/SnowBrosGameState.h"

namespace game::Levels::SnowBrosWorld {

using namespace waves;
using namespace Constants;

// Scripts a level of armoured cells falling over paired ledges. The constructor gives the base
// state its counts, createCels sends the opening cells, and crearNuevaCamada supplies waves 0 to
// 2. Each send ranks the outermost wave, so the rank covers the nested groups as well.
class Level_008 final : public SnowBrosGameState {
 public:
  Level_008() : SnowBrosGameState({.levelNum = 8, .cantCels = 12, .cantCamadas = 3}) {}

 private:
  void createPlatforms() override {
    // The ledges go in pairs from the middle outwards, and the x values of a pair add up to 480,
    // so moving one means moving its twin.
    addLedges({{220, 92, 0},
               {260, 92, 0},
               {160, 156, 0.06},
               {320, 156, 0.06},
               {100, 92, 0.12},
               {380, 92, 0.12},
               {40, 156, 0.18},
               {440, 156, 0.18}},
              true);
  }

  void createCels() override {
    // Four cells sent three times make 12, which is cantCels; change both together.
    const Wave four{small(right, 0.75), small(right, 0.55), small(left, 0.25), small(left, 0.45)};
    send(every(1s, {four, four, four}).ranked(Rank::armored));
  }

  void crearNuevaCamada(int wave) override {
    const Wave two{small(right, 0.85), small(left, 0.15)};
    switch (wave) {
      case 0:
        // The inner pair's 4s comes on top of the outer delay.
        return send(Wave{medium(right, 0.87), medium(left, 0.13).dropping(Drop::any),
                         Wave{medium(right, 0.5).dropping(Drop::any), medium(left, 0.5)}.after(4s)}
                        .ranked(Rank::armored)
                        .after(SECS_TO_CELLS));
      case 1: return send(every(1s, {two, two, two}).ranked(Rank::armored));
      case 2:
        return send(Wave{big(right, 0.87).dropping(Drop::any), big(left, 0.13),
                         Wave{big(right, 0.5), big(left, 0.5).dropping(Drop::any)}.after(4s)}
                        .ranked(Rank::armored)
                        .after(SECS_TO_CELLS));
    }
  }
};

}  // namespace game::Levels::SnowBrosWorld
