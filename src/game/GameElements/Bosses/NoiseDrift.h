// The slow wandering of a boss's picture round its body, up to about 15 units each way.
#pragma once

#include "engine/core/PerlinNoise.h"
#include "game/Prelude.h"

namespace game {

class NoiseDrift {
 public:
  NoiseDrift();

  // One frame on: the offset of the picture.
  [[nodiscard]] Vec2 advance();

 private:
  PerlinNoise noise_;
  double contEye_ = 0;  // Goes to and fro along the noise's first row and column.
  bool noiseUp_ = true;
};

}  // namespace game
