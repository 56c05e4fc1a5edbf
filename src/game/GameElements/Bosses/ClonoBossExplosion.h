// An explosion that jumps about on a dying boss, with a new bang at each place. It runs on the global clock.
#pragma once

#include "engine/display/AnimationSequence.h"
#include "engine/display/Sprite.h"
#include "game/Prelude.h"

namespace game {

class ClonoBossExplosion : public Sprite {
 public:
  // Even and odd ones look different.
  explicit ClonoBossExplosion(int index);

  void explode(const Rect& rect, Seconds delay, double scale);
  void stop();

 private:
  void jump();

  AnimationSequence& anim_;
  Rect bossRect_;
};

}  // namespace game
