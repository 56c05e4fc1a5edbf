// The level of a power-up, as a bar of ten lamps with a caption.
#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "game/Prelude.h"

namespace game {

class PULevelBar : public Sprite {
 public:
  // A bar that is full from the start has no caption: "MAX" is for the moment of getting there.
  explicit PULevelBar(int level);

  void updateLevel(int level);

 private:
  Image& imgBar_;
  TextField& txtLvl_;
};

}  // namespace game
