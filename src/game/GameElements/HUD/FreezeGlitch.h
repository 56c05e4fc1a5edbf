// The television noise over the arena while the cells are frozen. Its origin is the middle of the arena's
// top.
#pragma once

#include <array>

#include "engine/display/Sprite.h"
#include "game/Prelude.h"

namespace game {

class FreezeGlitch : public Sprite {
 public:
  FreezeGlitch();

  void start();
  // `count` is the number of frames since the freeze began.
  void update(int count);
  void stop() { visible = false; }

 private:
  Sprite* addStrip(std::string_view picture);

  std::array<Sprite*, 3> jumping_;
  std::array<Sprite*, 3> rising_;
};

}  // namespace game
