// A power-up in its item box, as the store and the unlock celebration show it. Its origin is its top left.
#pragma once

#include "engine/display/AnimationSequence.h"
#include "engine/display/Sprite.h"
#include "game/Prelude.h"
#include "game/Words.h"

namespace game {

class PowerUpBox : public Sprite {
 public:
  PowerUpBox(PowerUpId id, std::string_view atlasName);

  // Leaves a silhouette, for a power-up that is still locked.
  void makeBlack();

 private:
  AnimationSequence& back_;
  Image& front_;
  AnimationSequence& shine_;
};

}  // namespace game
