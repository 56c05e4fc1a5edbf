// The ammunition left to a special weapon. It empties towards its left end.
#pragma once

#include <algorithm>

#include "game/GameElements/HUD/Placing.h"

namespace game {

class WeaponBar : public Sprite {
 public:
  WeaponBar() {
    add<Image>(texture("bar_weapon_bg")).setPosition(-6, -4);
    add<Image>(texture("bar_weapon"));
    full_ = fill_.add<Image>(texture("bar_weapon_mask")).bounds();
    addChild(fill_);
    alignPivot();
    setScale(HALF_SIZE);
  }

  void setRatio(double ratio) {
    fill_.clipRect = {0, 0, full_.width * std::clamp(ratio, 0.0, 1.0), full_.height};
  }

 private:
  Sprite fill_;
  Rect full_;
};

}  // namespace game
