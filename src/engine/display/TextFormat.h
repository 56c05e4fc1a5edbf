// How a text is set in its box.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/display/DisplayObject.h"

namespace engine {

// One line is `size` high with its capitals in the middle; each further line adds 1.2 x size + leading.
struct TextFormat {
  std::string font;  // A name in the FontBook.
  double size = 12;
  Color color = WHITE;
  HAlign hAlign = HAlign::center;
  VAlign vAlign = VAlign::center;
  double leading = 0;
  bool shrinkToFit = false;

  bool operator==(const TextFormat&) const = default;
};

}  // namespace engine
