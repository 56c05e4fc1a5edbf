// One font file: it measures and rasterises single glyphs. It needs no window and no GL.
#pragma once

#include <memory>
#include <string>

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
  explicit Typeface(std::string file);
  ~Typeface();

  // Its family and its style, as the file names them: "Noto Sans CJK SC Black".
  [[nodiscard]] std::string name() const;
  [[nodiscard]] bool has(char32_t character) const;
  [[nodiscard]] double advance(char32_t character) const;
  [[nodiscard]] double kerning(char32_t left, char32_t right) const;
  [[nodiscard]] double capHeight() const;
  // How high above the baseline the middle of a square Chinese character stands. Such characters reach
  // below the baseline, so they are centred by it rather than by the capitals. Without them, half the
  // capitals' height.
  [[nodiscard]] double ideographMiddle() const;

  // With an `outline`, the glyph is grown by that many pixels all round.
  [[nodiscard]] GlyphBitmap rasterise(char32_t character, int pixelSize, double outline) const;

 private:
  struct Faces;
  std::unique_ptr<Faces> faces_;
};

}  // namespace platform
