// The words that the scripts of this world use without a prefix.
#pragma once

#include "game/States/GameStates/PacmanGameState.h"

namespace game::Levels::PacmanWorld {

using namespace waves;
using namespace Constants;

}  // namespace game::Levels::PacmanWorld
