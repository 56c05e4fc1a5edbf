// Pixels in memory, and their form as a PNG file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// Colour is premultiplied by alpha everywhere: in files, in bitmaps and on the GPU.
struct Rgba {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;

  bool operator==(const Rgba&) const = default;
};

struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Rgba fill = {})
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

  [[nodiscard]] Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  [[nodiscard]] Rgba at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;  // Row by row from the top.
};

// Empty when the bytes are not a whole PNG of `width` x `height`.
[[nodiscard]] std::optional<Bitmap> decodePng(std::span<const std::byte> file, int width, int height);
[[nodiscard]] std::vector<std::byte> encodePng(const Bitmap& bitmap);
// The whole picture, filtered to that size: its edges stay its edges.
[[nodiscard]] Bitmap resized(const Bitmap& bitmap, int width, int height);

}  // namespace platform
