// The sign beside the result card that leads to the store when the player can afford an upgrade.
#pragma once

#include "engine/display/Button.h"
#include "game/Prelude.h"

namespace game {

class SignGoToUpgrade : public Button {
 public:
  SignGoToUpgrade();
};

}  // namespace game
