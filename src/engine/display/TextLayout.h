// Breaks a text into lines and places its glyphs in a box. It needs no GL.
#pragma once

#include <string_view>
#include <vector>

#include "engine/display/FontBook.h"
#include "engine/display/TextFormat.h"

namespace engine {

struct PlacedGlyph {
  char32_t character = 0;
  bool fromFallback = false;
  Vec2 pen;  // On the baseline.
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;  // Without the spaces.
  Rect bounds;
  double size = 0;  // Less than the format's when it shrank to fit.
  int lines = 0;
  bool overflows = false;  // It is taller or wider than the box, or a word had to be cut in two.
};

// `text` is UTF-8. Lines break at newlines, at spaces, after hyphens and between Chinese characters.
[[nodiscard]] TextLayout layOutText(std::string_view text, const Font& font, const TextFormat& format,
                                    Vec2 box);

}  // namespace engine
