// What an atlas descriptor says about its pictures, and the way to the pixels of each frame.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "platform/graphics/Bitmap.h"

namespace engine {

// One picture without its transparent margins, stored as a PNG of its own in the atlas's pack. A blank
// frame has no size and no bytes.
struct AtlasFrame {
  int width = 0;  // Pixels.
  int height = 0;
  // Where its PNG lies in the pack. Equal frames share their bytes, and so the offset tells frames apart.
  std::size_t offset = 0;
  std::size_t length = 0;
  Rect place;  // In the picture's box, in stage units.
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
  // Throws AssetError, naming `file`, for anything that is malformed or lies outside the pack.
  [[nodiscard]] static AtlasSheet parse(std::string_view descriptor, const std::string& file);

  std::string pack;  // A file name without a folder.
  std::size_t packSize = 0;
  std::map<std::string, Clip, std::less<>> clips;
  // Reads and decodes the bytes of that one frame only. Called by a renderer only. Throws AssetError.
  std::function<platform::Bitmap(const AtlasFrame&)> loadFrame;
  // Reads the bytes of that one frame, to be decoded a part at a time into what loadFrame() would give; none
  // where the sheet has no such way. Throws AssetError.
  std::function<platform::PngReading(const AtlasFrame&)> startFrame;
};

}  // namespace engine
