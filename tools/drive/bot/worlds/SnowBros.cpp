// The common rules are all that the bot knows of this world.
#include "drive/bot/WorldRules.h"

namespace drive {

std::unique_ptr<WorldRules> rulesOfSnowBros() { return std::make_unique<WorldRules>(); }

}  // namespace drive
