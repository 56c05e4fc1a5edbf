// Big trappers, each with a medium one a second behind; then cannons, crosses and spitters from the walls.
#pragma once

#include "game/Main.h"
#include "game/States/GameStates/SnowBrosGameState.h"

namespace game::Levels::SnowBrosWorld {

using namespace waves;
using namespace Constants;

// Sends the whole level from createCels, with no later waves of its own. Couples of a big trapper
// and a medium cell alternate between the two directions, and pairs from the walls follow once the
// last couple is out.
class Level_009 final : public SnowBrosGameState {
 public:
  Level_009() : SnowBrosGameState({.levelNum = 9, .cantCels = 14, .extraCels = 4}) {}

 private:
  void createPlatforms() override {
    addHeads({{100, 130, true, 0}, {380, 130, false, 0}});
    addLedges({{100, 130, 0.06}, {140, 130, 0.12}, {300, 130, 0.12}, {340, 130, 0.06}});
  }

  // The caller's delay adds to the 1s here: a couple sent after 5s brings its medium cell at 6s.
  static Wave couple(Direction direction, double x, Rank second) {
    return {big(direction, x).trapper(), medium(direction, x).ranked(second).after(1s)};
  }

  static Wave fromTheWalls(CellWord kind) {
    return {kind(right, 0.02).dropping(Drop::any), kind(left, 0.98).dropping(Drop::any)};
  }

  void createCels() override {
    // Hard adds couples at 24s and 30s, so the specials move from 24s to 38s to stay behind them.
    const Seconds specials = Main::hard ? 38s : 24s;
    // Four couples and three wall pairs make 14 cells, as in cantCels; the two hard couples are
    // the 4 of extraCels.
    send(Wave{couple(right, 0.33, Rank::soldier), couple(left, 0.67, Rank::armored).after(5s),
              couple(right, 0.6, Rank::soldier).after(12s), couple(left, 0.4, Rank::armored).after(18s),
              couple(right, 0.25, Rank::soldier).after(24s).onHard(),
              couple(left, 0.75, Rank::armored).after(30s).onHard(),
              every(12s, {fromTheWalls(cannon), fromTheWalls(cross), fromTheWalls(spitter)}).after(specials)}
             .after(SECS_TO_CELLS));
  }
};

}  // namespace game::Levels::SnowBrosWorld
