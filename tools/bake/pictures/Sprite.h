// A rendered picture or clip.
#pragma once

#include <vector>

#include "bake/core/Cache.h"
#include "bake/pictures/Drawing.h"
#include "bake/pictures/Image.h"

namespace bake {

struct Sprite {
  /// An image without its empty margins, and the place that it had in the whole box.
  struct Cel {
    Image image;
    int left = 0;
    int top = 0;
  };

  Drawing drawing;
  /// One for every `drawing.hold` frames.
  std::vector<Cel> cels;
};

/// Renders on all cores whatever `cache` does not hold yet.
std::vector<Sprite> render(const std::vector<Drawing>& drawings, const Cache& cache);

}  // namespace bake
