// The words that the scripts of this world use without a prefix.
#pragma once

#include "game/States/GameStates/TetrisGameState.h"

namespace game::Levels::TetrisWorld {

using namespace waves;
using namespace Constants;

}  // namespace game::Levels::TetrisWorld
