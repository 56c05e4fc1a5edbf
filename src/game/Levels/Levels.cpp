#include "game/Levels/Levels.h"

#include "game/States/GameState.h"

namespace game {

std::unique_ptr<GameState> createLevel(World world, int level) {
  throw std::out_of_range(fmt::format("{} has no level {}", world, level));
}

}  // namespace game
