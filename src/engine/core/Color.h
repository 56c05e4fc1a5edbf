// Colours, written 0xRRGGBB. As a tint, white changes nothing.
#pragma once

#include <cstdint>

namespace engine {

using Color = std::uint32_t;

inline constexpr Color WHITE = 0xFFFFFF;
inline constexpr Color BLACK = 0x000000;

constexpr int redOf(Color color) { return static_cast<int>(color >> 16 & 0xFF); }
constexpr int greenOf(Color color) { return static_cast<int>(color >> 8 & 0xFF); }
constexpr int blueOf(Color color) { return static_cast<int>(color & 0xFF); }
constexpr Color rgb(int red, int green, int blue) {
  return static_cast<Color>(red << 16 | green << 8 | blue);
}

}  // namespace engine
