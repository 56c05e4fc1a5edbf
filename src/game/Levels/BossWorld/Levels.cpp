/*
 * Gives the rest of the game the boss levels by number, and the clip frames they need.
 */
#include "game/Levels/Levels.h"

#include "game/Levels/BossWorld/Level_001.h"

namespace game::Levels {

std::unique_ptr<GameState> createBoss(int level) { return createNth<BossWorld::Level_001>(level); }

std::vector<FirstShown> firstShownInBoss() { return BossWorld::Level_001::firstShownFrames(); }

}  // namespace game::Levels
