// Sets a scene in a running level: the `spawn` and `give` commands.
#pragma once

#include <string>

#include "game/Words.h"

namespace game {
class GameState;
}

namespace drive {

class Arguments;

// The words are a class name and its fields: "ClonocelulaMayor x=120 rank=captain". A cell is made outside
// the wave's quota.
void spawn(game::GameState& level, Arguments& words);
void spawn(game::GameState& level, const std::string& words);

// As if the first hero had picked it up.
void give(game::GameState& level, game::PowerUpId id);

}  // namespace drive
