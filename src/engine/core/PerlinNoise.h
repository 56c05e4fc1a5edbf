// A square picture of smooth fractal noise that tiles, with a noise of its own in each colour channel.
// No pixels are stored: each is worked out when it is read.
#pragma once

#include "engine/core/Color.h"

namespace engine {

struct PerlinNoise {
  int size = 256;     // Pixels a side, after which it repeats.
  int baseSize = 64;  // Of the features of the first octave; it should divide `size`.
  int octaves = 1;
  int seed = 0;

  [[nodiscard]] Color pixel(int column, int row) const;
};

}  // namespace engine
