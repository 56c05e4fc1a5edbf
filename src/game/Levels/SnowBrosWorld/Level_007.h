// Trappers, soldiers and armoured ones in fours, over a pyramid.
#pragma once

#include "game/States/GameStates/SnowBrosGameState.h"

namespace game::Levels::SnowBrosWorld {

using namespace waves;
using namespace Constants;

// Composes both waves from groups of four cells in mirrored pairs, giving a rank to a whole group
// at a time. Six groups fill the quota of 24 in the opening; the second wave has four groups.
// Groups that need a guaranteed drop on a single cell are written out, since four builds all its
// cells alike.
class Level_007 final : public SnowBrosGameState {
 public:
  Level_007() : SnowBrosGameState({.levelNum = 7, .cantCels = 24, .cantCamadas = 1}) {
    introduceWith({"snowbros_7_01"});
  }

 private:
  void createPlatforms() override {
    // Each row down lies 14 lower and 40 further out on both sides of the top ledge at 220.
    addLedges({{220, 80, 0},
               {180, 94, 0.06},
               {260, 94, 0.06},
               {140, 108, 0.12},
               {300, 108, 0.12},
               {100, 122, 0.18},
               {340, 122, 0.18}});
  }

  // From the sides, inner pair first.
  static Wave four(CellWord kind, double inner, double outer) {
    // The left-hand places are given and the right-hand ones derived: 0.19 and 0.09 yield 0.19,
    // 0.81, 0.09 and 0.91, in that order.
    return {kind(right, inner), kind(left, 1 - inner), kind(right, outer), kind(left, 1 - outer)};
  }

  void createCels() override {
    // The last two share the place 0.5 and part in opposite directions.
    const Wave middle{small(right, 0.39), small(left, 0.61), small(right, 0.5), small(left, 0.5)};
    send(Wave{four(small, 0.19, 0.09).ranked(Rank::trapper),
              four(small, 0.19, 0.09).ranked(Rank::trapper).after(6s),
              Wave{medium(right, 0.15), medium(left, 0.85).dropping(Drop::any), medium(right, 0.1),
                   medium(left, 0.9)}
                  .ranked(Rank::trapper)
                  .after(14s),
              four(small, 0.15, 0.1).ranked(Rank::soldier).after(20s),
              Wave{medium(right, 0.39), medium(left, 0.61), medium(right, 0.5), medium(left, 0.5)}
                  .ranked(Rank::trapper)
                  .after(28s),
              middle.ranked(Rank::armored).after(34s)}
             .after(SECS_TO_CELLS));
  }

  void crearNuevaCamada(int /*wave*/) override {
    const Wave fours = four(medium, 0.2, 0.3);
    // Being const, fours stays unranked, so each use here gets its own rank and delay. The
    // soldiers at 6 s stand in the same places.
    send({fours.ranked(Rank::trapper),
          Wave{medium(right, 0.2), medium(left, 0.8), medium(right, 0.3).dropping(Drop::any),
               medium(left, 0.7)}
              .ranked(Rank::soldier)
              .after(6s),
          fours.ranked(Rank::trapper).after(14s), fours.ranked(Rank::armored).after(20s)});
  }
};

}  // namespace game::Levels::SnowBrosWorld
