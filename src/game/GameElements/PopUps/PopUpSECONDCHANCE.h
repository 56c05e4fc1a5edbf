// The offer to get up again after a loss. A tap on either button answers it, and so do the keys: those that
// confirm elsewhere accept, the back keys decline.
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
  [[nodiscard]] bool showing() const { return visible; }

  void accept();
  void decline();

 private:
  void answer(void (GameState::*decide)());

  GameState& level_;
  PopUpCard* card_;
};

}  // namespace game
