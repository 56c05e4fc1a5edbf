// The three stores. The word is part of their pictures' names, and the key of their titles.
#pragma once

#include "game/Words.h"

namespace game {

enum class StoreKind { powerups, pyjamas, coins };
constexpr auto wordsOf(StoreKind) { return words("powerups", "pyjamas", "coins"); }

}  // namespace game
