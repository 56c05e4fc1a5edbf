// Every level script, by world and number.
#pragma once

#include <memory>

#include "game/Words.h"

namespace game {

class GameState;

// Throws std::out_of_range for a level that does not exist.
std::unique_ptr<GameState> createLevel(World world, int level);

}  // namespace game
