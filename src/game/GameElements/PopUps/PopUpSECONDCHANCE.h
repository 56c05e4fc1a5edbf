// The offer to get up again after a loss. It takes no keys.
#pragma once

#include "engine/display/Sprite.h"
#include "game/Prelude.h"

namespace game {

class GameState;
class PopUpCard;

class PopUpSECONDCHANCE : public Sprite {
 public:
  explicit PopUpSECONDCHANCE(GameState& level);

  void show(Seconds time = 1s);
  void hide() { visible = false; }

 private:
  PopUpCard* card_;
};

}  // namespace game
