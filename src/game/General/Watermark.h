// A line of text that crosses the screen again and again, to mark a build that is not for sale.
#pragma once

#include "engine/display/Sprite.h"
#include "game/Prelude.h"

namespace game {

class Watermark final : public Sprite {
 public:
  Watermark();
};

}  // namespace game
