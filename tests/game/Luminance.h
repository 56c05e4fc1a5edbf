// How bright a pixel looks, as the rules for readable text and for safe flashes measure it.
#pragma once

#include <cmath>

#include "platform/graphics/Bitmap.h"

namespace game {

// Relative luminance, 0 for black and 1 for white, of an opaque sRGB pixel.
inline double relativeLuminance(platform::Rgba pixel) {
  const auto linear = [](std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(pixel.red) + 0.7152 * linear(pixel.green) + 0.0722 * linear(pixel.blue);
}

// Of two luminances, in either order: 1 for the same, 21 for black and white.
inline double contrastRatio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

}  // namespace game
