/*
 * Turns a level number of this world into a new state object, so that callers need none of the
 * level classes.
 */
#include "game/Levels/Levels.h"

#include "game/Levels/WonderBoyWorld/Level_001.h"
#include "game/Levels/WonderBoyWorld/Level_002.h"
#include "game/Levels/WonderBoyWorld/Level_003.h"
#include "game/Levels/WonderBoyWorld/Level_004.h"
#include "game/Levels/WonderBoyWorld/Level_005.h"
#include "game/Levels/WonderBoyWorld/Level_006.h"
#include "game/Levels/WonderBoyWorld/Level_007.h"
#include "game/Levels/WonderBoyWorld/Level_008.h"
#include "game/Levels/WonderBoyWorld/Level_009.h"
#include "game/Levels/WonderBoyWorld/Level_010.h"

namespace game::Levels {

std::unique_ptr<GameState> createWonderBoy(int level) {
  using namespace WonderBoyWorld;
  // The place in this list is the level's number, counted from one, so the order must be kept and
  // a new level goes at the end.
  return createNth<Level_001, Level_002, Level_003, Level_004, Level_005, Level_006, Level_007, Level_008,
                   Level_009, Level_010>(level);
}

}  // namespace game::Levels
