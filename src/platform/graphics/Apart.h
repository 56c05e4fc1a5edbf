// Boxes that overlap become the box round them both, until none overlap: for the batcher's pixel boxes and
// the renderer's boxes in window units alike.
#pragma once

#include <cstddef>
#include <vector>

namespace platform {

template <class Box, class Overlaps, class Round>
[[nodiscard]] std::vector<Box> apart(std::vector<Box> boxes, Overlaps overlaps, Round round) {
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t first = 0; first < boxes.size() && !merged; ++first) {
      for (std::size_t second = first + 1; second < boxes.size() && !merged; ++second) {
        if (!overlaps(boxes[first], boxes[second])) continue;
        boxes[first] = round(boxes[first], boxes[second]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(second));
        merged = true;
      }
    }
  }
  return boxes;
}

}  // namespace platform
