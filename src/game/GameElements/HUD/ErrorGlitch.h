// A patch of broken picture that flickers about the arena. Its origin is the arena's top left.
#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/Prelude.h"

namespace game {

class ErrorGlitch : public Sprite {
 public:
  ErrorGlitch(double arenaWidth, double arenaHeight);

  void start();
  // `count` is a running count of frames.
  void update(int count);
  void stop() { visible = false; }

 private:
  Image& img_;
  Rect range_;  // Where the picture's middle may be.
  int currentN_ = 0;
  bool changeX_ = false;
};

}  // namespace game
