// The band under the title of the carousel and the level grid: a world's stars, and those of the whole game.
#pragma once

#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "game/Prelude.h"
#include "game/Words.h"

namespace game {

class StarCounters final : public Sprite {
 public:
  StarCounters();

  TextField* txtGameStars;

  void hangUnder(const DisplayObject& titleBar);
  // A locked world keeps its numbers to itself.
  void showWorld(World world);
};

}  // namespace game
