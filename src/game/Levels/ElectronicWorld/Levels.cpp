/*
 * Builds an Electronic level by number from a list holding Level_001 alone.
 */
#include "game/Levels/Levels.h"

#include "game/Levels/ElectronicWorld/Level_001.h"

namespace game::Levels {

std::unique_ptr<GameState> createElectronic(int level) {
  return createNth<ElectronicWorld::Level_001>(level);
}

}  // namespace game::Levels
