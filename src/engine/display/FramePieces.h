// How a large picture is drawn in pieces: its clear parts left out, which a blended picture would leave as
// they were, and its opaque parts apart, which need no blending. The software renderers of machines without
// a GPU pay for every pixel that a quad covers, and more for a blended one.
#pragma once

#include <vector>

#include "platform/graphics/Bitmap.h"

namespace engine {

// In the picture's pixels. Right and bottom are excluded.
struct FramePiece {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool opaque = false;  // Every pixel that a linear filter can read there is opaque.

  bool operator==(const FramePiece&) const = default;
};

// Empty when the picture is best drawn whole: it is small, or it has too little that is clear or opaque. The
// picture is `pixels` within a margin of `gutter`, which is read as a filter reads it at the edges. Where a
// pixel of it may cover `enlarged` pixels of the window across, as a soft glow stored coarse and drawn large
// does, it is cut along finer lines, so that the pieces follow its clear parts as closely on the window.
[[nodiscard]] std::vector<FramePiece> piecesOf(const platform::Bitmap& pixels, int gutter,
                                               double enlarged = 1);

}  // namespace engine
