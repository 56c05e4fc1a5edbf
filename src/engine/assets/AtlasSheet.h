// What an atlas descriptor says about one image, and the way to that image's pixels.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "platform/graphics/Bitmap.h"

namespace engine {

// One picture without its transparent margins. Both rectangles are empty for a blank frame.
struct AtlasFrame {
  Rect source;  // In the image, in pixels.
  Rect place;   // In the picture's box, in stage units.
};

// The frames of an animation. A still picture is a clip of one frame.
struct Clip {
  std::string name;
  double width = 0;  // Stage units, margins included.
  double height = 0;
  bool opaque = false;
  std::vector<AtlasFrame> frames;  // Never empty.
};

struct AtlasSheet {
  // Throws AssetError, naming `file`, for anything that is malformed or lies outside the image.
  [[nodiscard]] static AtlasSheet parse(std::string_view descriptor, const std::string& file);

  std::string image;  // A file name without a folder.
  int width = 0;      // Pixels.
  int height = 0;
  double density = 0;  // Pixels for one stage unit, as most of the image has them.
  std::map<std::string, Clip, std::less<>> clips;
  std::function<platform::Bitmap()> loadPixels;  // Called by a renderer only. Throws AssetError.
};

}  // namespace engine
