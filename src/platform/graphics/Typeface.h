// One font file: it measures and rasterises single glyphs. It needs no window and no GL.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/graphics/Bitmap.h"

namespace platform {

// A white glyph, and where its top left corner lies from the pen's place on the baseline.
struct GlyphBitmap {
  Bitmap bitmap;
  int left = 0;
  int top = 0;
};

// Measures are in ems: multiply them by the font size.
class Typeface {
 public:
  // Throws std::runtime_error when the bytes are not a font.
  explicit Typeface(std::vector<std::byte> file);
  ~Typeface();

  [[nodiscard]] bool has(char32_t character) const;
  [[nodiscard]] double advance(char32_t character) const;
  [[nodiscard]] double kerning(char32_t left, char32_t right) const;
  [[nodiscard]] double capHeight() const;

  // With an `outline`, the result is a band that reaches that many pixels to both sides of the contour.
  [[nodiscard]] GlyphBitmap rasterise(char32_t character, int pixelSize, int outline) const;

 private:
  struct Faces;
  std::unique_ptr<Faces> faces_;
};

}  // namespace platform
