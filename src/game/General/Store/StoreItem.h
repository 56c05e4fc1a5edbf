// What every store card has: a background, a name, a description and a buy button.
#pragma once

#include "game/General/Store/ButtonBuy.h"
#include "game/General/Store/StoreKind.h"

namespace game {

// Its pivot is its centre, and its parts are placed from its top left corner.
class StoreItem : public Sprite {
 protected:
  explicit StoreItem(StoreKind type);

  // The point `offset` below the background's middle, and the one `offset` above its bottom.
  [[nodiscard]] Vec2 belowMiddle(double offset) const { return bg.bounds().center() + Vec2{0, offset}; }
  [[nodiscard]] Vec2 aboveBottom(double offset) const { return {bg.width() / 2, bg.height() - offset}; }

  Image& bg;
  TextField& txtName;
  TextField& txtDesc;
  Sprite& items;  // For a card's own pictures, under the button.

 public:
  ButtonBuy& btnBuy;
};

}  // namespace game
