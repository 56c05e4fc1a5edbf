// The settings column: credits, language, sound and music.
#pragma once

#include "game/States/Sliders/Slider.h"

namespace game {

class SliderSETTINGS final : public Slider {
 public:
  SliderSETTINGS();
};

}  // namespace game
