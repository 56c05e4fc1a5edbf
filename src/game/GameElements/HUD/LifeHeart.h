// One heart of the HUD. The first one wobbles when it is the only one left.
#pragma once

#include "engine/display/AnimationSequence.h"
#include "game/Prelude.h"

namespace game {

class LifeHeart : public AnimationSequence {
 public:
  explicit LifeHeart(Juggler& clock);

  void gain();
  // It stays on the last frame, as an empty heart.
  void lose();
  // Both wait for a gain to end.
  void setNormal();
  void setTilt();

 private:
  void settle();

  bool canChange_ = true;
  bool doTilt_ = false;
};

}  // namespace game
