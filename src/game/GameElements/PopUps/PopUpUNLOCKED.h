// The card of a special item that a hero has picked. Building it grants and saves what the item holds.
#pragma once

#include "engine/display/Sprite.h"
#include "game/GameElements/PlayWords.h"
#include "game/Prelude.h"

namespace game {

class Celebration;
class GameState;

class PopUpUNLOCKED : public Sprite {
 public:
  // `at` is where the item was picked.
  PopUpUNLOCKED(GameState& level, Drop id, Vec2 at);

  void show();
  // Only while `showing`. It hands play back through GameState::hideSpecial.
  void hide();

  bool showing = false;  // It has been up for long enough to be closed.

 private:
  Celebration* celebration_;
};

}  // namespace game
