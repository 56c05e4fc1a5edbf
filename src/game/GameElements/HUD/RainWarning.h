// The warning of a rain of drops: an arrow blinks where it will fall, and Dede looks in, trembles and flees.
#pragma once

#include "engine/display/AnimationSequence.h"
#include "engine/display/Sprite.h"
#include "game/GameElements/PlayWords.h"
#include "game/Prelude.h"

namespace game {

class RainWarning : public Sprite {
 public:
  explicit RainWarning(Juggler& clock);

  void show(Direction side, double rainX);

 private:
  void enter(Direction side);
  void wiggleGluck();
  void waitToStress();
  void stressGluck();

  Juggler& clock_;
  AnimationSequence& rainArrowL_;
  AnimationSequence& rainArrowR_;
  Image& gluck_;
  double gluckX_ = 0;  // Off the screen, where he comes in and leaves.
  int facing_ = 1;
};

}  // namespace game
