/*
 * Stacks the bar's pictures and shows the top one from its left edge, clipped to a share of the
 * full bounds measured in the constructor.
 */
#include "game/GameElements/Tobrino/ReviveBar.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "game/Shortcuts.h"

namespace game {

ReviveBar::ReviveBar(double scale) {
  add<Image>(texture("bar_weapon_bg")).setPosition(-6, -4);
  add<Image>(texture("bar_weapon"));
  full_ = fill_.add<Image>(texture("bar_weapon_mask")).bounds();
  addChild(fill_);
  setScale(scale);
}

void ReviveBar::setRatio(double ratio) {
  fill_.clipRect = Rect{full_.x, full_.y, full_.width * std::clamp(ratio, 0.0, 1.0), full_.height};
}

}  // namespace game
