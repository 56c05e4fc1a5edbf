// The game's push button: its touch area is its picture grown, or shrunk, by a margin.
#pragma once

#include "engine/display/Button.h"
#include "game/Prelude.h"

namespace game {

class ButtonJ : public Button {
 public:
  ButtonJ(Texture picture, int marginX, int marginY, int offsetX = 0, int offsetY = 0, std::string text = {},
          Texture downState = {})
      : Button(std::move(picture), std::move(text), std::move(downState)),
        addedWidth(marginX),
        addedHeight(marginY),
        boundsOffsetX(offsetX),
        boundsOffsetY(offsetY) {}

  // In the button's own units, so they scale with it. The margins are added on each side.
  int addedWidth;
  int addedHeight;
  int boundsOffsetX;
  int boundsOffsetY;

  [[nodiscard]] Rect touchArea() const override {
    Rect area = localBounds().inflated(addedWidth, addedHeight);
    area.x += boundsOffsetX;
    area.y += boundsOffsetY;
    return area;
  }
};

}  // namespace game
