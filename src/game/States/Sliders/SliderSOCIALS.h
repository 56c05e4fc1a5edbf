// The socials column: four links that lead out of the game.
#pragma once

#include "game/States/Sliders/Slider.h"

namespace game {

class SliderSOCIALS final : public Slider {
 public:
  SliderSOCIALS();
};

}  // namespace game
