/*
 * Turns a level number of this world into a new script object by way of createNth.
 */
#include "game/Levels/Levels.h"

#include "game/Levels/KunfuMasterWorld/Level_001.h"
#include "game/Levels/KunfuMasterWorld/Level_002.h"
#include "game/Levels/KunfuMasterWorld/Level_003.h"
#include "game/Levels/KunfuMasterWorld/Level_004.h"
#include "game/Levels/KunfuMasterWorld/Level_005.h"
#include "game/Levels/KunfuMasterWorld/Level_006.h"
#include "game/Levels/KunfuMasterWorld/Level_007.h"
#include "game/Levels/KunfuMasterWorld/Level_008.h"
#include "game/Levels/KunfuMasterWorld/Level_009.h"
#include "game/Levels/KunfuMasterWorld/Level_010.h"

namespace game::Levels {

std::unique_ptr<GameState> createKunfuMaster(int level) {
  using namespace KunfuMasterWorld;
  // Position decides the number: the first type answers to 1 and the tenth to 10. With 0 or 11 the
  // table's at() throws std::out_of_range.
  return createNth<Level_001, Level_002, Level_003, Level_004, Level_005, Level_006, Level_007, Level_008,
                   Level_009, Level_010>(level);
}

}  // namespace game::Levels
