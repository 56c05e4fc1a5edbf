// The patterns in which pieces rain down, each a wave of its own.
#pragma once

#include <vector>

#include "game/GameElements/WorldSpecific/Tetris/TetrisPiece.h"

namespace engine {
class Random;
}

namespace game {

enum class Rain {
  rows1,
  rows2,
  rows3,
  rows4,
  complete_wall,
  crazy_wall,
  continued_meteorites_fast,
  groups_of_3_retro,
  grey_gardens1,  // Bars across the whole arena, each with one gap to stand in.
  grey_gardens2,
  grey_gardens3,
};

struct RainPiece {
  Seconds delay;
  TetrisPiece::Params piece;
};

// In order of time.
std::vector<RainPiece> planRain(Rain type, Random& random);

}  // namespace game
