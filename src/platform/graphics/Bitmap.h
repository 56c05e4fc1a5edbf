// Pixels in memory, and their form as a PNG file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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

// A PNG decoded a part at a time, where the time to decode it whole cannot be had at once, to the pixels
// that decodePng() gives, or to none where it gives none.
class PngReading {
 public:
  PngReading(std::vector<std::byte> file, int width, int height);
  PngReading(PngReading&&) noexcept;
  PngReading& operator=(PngReading&&) noexcept;
  ~PngReading();

  // Reads on through at most `bytes` more of the file. True once it is done with it.
  bool advance(std::size_t bytes);
  // Once done: empty when the bytes are not a whole PNG of that size.
  [[nodiscard]] std::optional<Bitmap> take();

  struct Reader;  // Of this file alone.

 private:
  std::unique_ptr<Reader> reader_;
};

// A picture filtered to another size a band of rows at a time, to the pixels that resized() gives.
class Resizing {
 public:
  Resizing(Bitmap source, int width, int height);

  // Filters at most `rows` more rows of the result. True once they are all filtered.
  bool advance(int rows);
  [[nodiscard]] Bitmap take() { return std::move(result_); }

 private:
  Bitmap source_;
  Bitmap result_;
  int done_ = 0;  // Rows of the result.
};

}  // namespace platform
