// The bar over a fallen hero in co-op, which fills while his partner stands by him.
#pragma once

#include "engine/display/Sprite.h"
#include "game/Prelude.h"

namespace game {

class ReviveBar : public Sprite {
 public:
  explicit ReviveBar(double scale = 0.5);

  // From 0, empty, to 1.
  void setRatio(double ratio);

 private:
  Sprite fill_;
  Rect full_;
};

}  // namespace game
