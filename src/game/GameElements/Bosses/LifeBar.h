// The bar that shows how much life a boss has left. It starts empty.
#pragma once

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/Shortcuts.h"

namespace game {

class LifeBar : public Sprite {
 public:
  LifeBar() {
    add<Image>(texture("bar_enemy"));
    addChild(barMask_);
    touchable = false;
    setRatio(0);
  }

  [[nodiscard]] double ratio() const { return ratio_; }
  void setRatio(double ratio) {
    ratio_ = std::clamp(ratio, 0.0, 1.0);
    barMask_.clipRect = Rect{0, 0, ratio_ * barFront_.width(), barFront_.height()};
  }

 private:
  Sprite barMask_;
  Image& barFront_ = barMask_.add<Image>(texture("bar_enemy_mask"));
  double ratio_ = 0;
};

}  // namespace game
