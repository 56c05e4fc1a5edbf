// A picture of noise, with every alpha, that compresses to about its own size as a PNG.
#pragma once

#include <cstdint>

#include "platform/graphics/Bitmap.h"

namespace platform {

inline Bitmap noisyBitmap(int width, int height, std::uint32_t seed) {
  Bitmap bitmap(width, height);
  for (Rgba& pixel : bitmap.pixels) {
    seed = seed * 1664525 + 1013904223;
    const auto alpha = static_cast<std::uint8_t>(seed >> 24);
    pixel = {static_cast<std::uint8_t>((seed >> 8) % (alpha + 1U)),
             static_cast<std::uint8_t>((seed >> 16) % (alpha + 1U)), static_cast<std::uint8_t>(alpha / 2),
             alpha};
  }
  return bitmap;
}

}  // namespace platform
