// The saved flags behind the special items.
#pragma once

#include <stdexcept>

#include "game/GameElements/PlayWords.h"
#include "game/General/GameData.h"

namespace game {

// True once the item has been found.
inline Saved<bool>& savedFlagOf(Drop specialItem) {
  GameData& data = GameData::getInstance();
  switch (specialItem) {
    case Drop::chestFound: return data.chestFound;
    case Drop::survivalModeUnlocked: return data.survivalModeUnlocked;
    case Drop::survivalCoopModeUnlocked: return data.survivalCoopModeUnlocked;
    case Drop::charge1Unlocked: return data.charge1Unlocked;
    case Drop::charge2Unlocked: return data.charge2Unlocked;
    default: throw std::invalid_argument("not a special item");
  }
}

}  // namespace game
