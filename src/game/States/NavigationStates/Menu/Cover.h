// The pictures of the main menu: Tobrino, Dede and the logo, which fly in and then hover.
#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/Prelude.h"

namespace game {

class Cover final : public Sprite {
 public:
  Cover();

  // The glows of the two guns. They are not among its children, so that they can lie over the buttons.
  Sprite glows;

  void layOut();
  void flyIn();

 private:
  Image& tobrino_;
  Image& dede_;
  Image& logo_;
  DisplayObject& gunTobrino_;
  DisplayObject& gunDede_;
};

}  // namespace game
