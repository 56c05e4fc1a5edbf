// How much help the bot gets from the driver.
#pragma once

#include "game/Words.h"

namespace drive {

enum class BotMode {
  off,
  fair,     // None.
  undying,  // Its hearts are refilled.
  revived,  // Undying, but killed once, so that it takes the second chance.
};
constexpr auto wordsOf(BotMode) { return game::words("off", "fair", "undying", "revived"); }

}  // namespace drive
