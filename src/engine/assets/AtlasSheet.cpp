/*
 * Turns an atlas's XML descriptor into an AtlasSheet. The pack's name and size are read first,
 * because each frame's byte range is checked against that size, then every picture and clip with
 * its frames. The helpers report a fault by throwing std::invalid_argument, which
 * AtlasSheet::parse() turns into an AssetError that names the file. The pack itself is not opened,
 * so its size is taken as the descriptor gives it.
 */
#include "engine/assets/AtlasSheet.h"

#include <stdexcept>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/assets/AssetError.h"
#include "engine/core/ReadNumber.h"

namespace engine {
namespace {

constexpr int MAX_FRAME_SIZE = 8192;
constexpr std::size_t MAX_PACK_SIZE = std::size_t{1} << 31;
constexpr double MAX_LENGTH = 1e5;
constexpr double MIN_DENSITY = 0.01;

template <class Number>
Number number(pugi::xml_node node, const char* name, Number low, Number high) {
  const auto value = readNumber<Number>(node.attribute(name).value());
  // Written as a negated "inside the range", so that a NaN, for which both comparisons are false,
  // is refused as well.
  if (!value || !(*value >= low && *value <= high)) {
    throw std::invalid_argument(fmt::format("a {} has a bad {}", node.name(), name));
  }
  return *value;
}

AtlasFrame parseFrame(pugi::xml_node node, const AtlasSheet& sheet, double density) {
  const int width = number(node, "w", 0, MAX_FRAME_SIZE);
  const int height = number(node, "h", 0, MAX_FRAME_SIZE);
  // An empty frame still takes its place in the clip, so the frames after it keep their numbers.
  // Its other attributes are not read.
  if (width == 0 || height == 0) return {};
  const auto offset = number<std::size_t>(node, "offset", 0, sheet.packSize - 1);
  // The upper limit depends on the offset, so that the range ends inside the pack: of 1000 bytes,
  // an offset of 990 leaves a length of 1 to 10.
  const auto length = number<std::size_t>(node, "length", 1, sheet.packSize - offset);
  const double left = number(node, "left", -MAX_LENGTH, MAX_LENGTH);
  const double top = number(node, "top", -MAX_LENGTH, MAX_LENGTH);
  // The place is in units, the size in pixels: at a density of 2, a frame 200 wide with its left
  // at -10 is placed at -5 and is 100 wide.
  return {.width = width,
          .height = height,
          .offset = offset,
          .length = length,
          .place = {left / density, top / density, width / density, height / density}};
}

Clip parseClip(pugi::xml_node node, const AtlasSheet& sheet) {
  Clip clip{.name = node.attribute("name").value(),
            .width = number(node, "width", 0.0, MAX_LENGTH),
            .height = number(node, "height", 0.0, MAX_LENGTH),
            .opaque = node.attribute("opaque").as_bool()};
  const double density = number(node, "density", MIN_DENSITY, MAX_LENGTH);
  for (const pugi::xml_node frame : node.children("Frame")) {
    clip.frames.push_back(parseFrame(frame, sheet, density));
  }
  if (clip.name.empty() || clip.frames.empty()) {
    throw std::invalid_argument(fmt::format("a {} lacks its name or frames", node.name()));
  }
  return clip;
}

AtlasSheet parseSheet(std::string_view descriptor) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(descriptor.data(), descriptor.size());
  if (!result) throw std::invalid_argument(result.description());
  const pugi::xml_node root = document.child("TextureAtlas");

  AtlasSheet sheet{.pack = root.attribute("pack").value()};
  if (sheet.pack.empty() || sheet.pack.find_first_of("/\\") != std::string::npos) {
    throw std::invalid_argument("it names no pack beside it");
  }
  sheet.packSize = number<std::size_t>(root, "bytes", 1, MAX_PACK_SIZE);
  for (const char* kind : {"Picture", "Clip"}) {
    for (const pugi::xml_node node : root.children(kind)) {
      const std::string name = node.attribute("name").value();
      // Pictures and clips share one map, so a picture and a clip of the same name are refused
      // too.
      if (!sheet.clips.emplace(name, parseClip(node, sheet)).second) {
        throw std::invalid_argument(fmt::format("\"{}\" is there twice", name));
      }
    }
  }
  return sheet;
}

}  // namespace

AtlasSheet AtlasSheet::parse(std::string_view descriptor, const std::string& file) {
  try {
    return parseSheet(descriptor);
  } catch (const std::invalid_argument& fault) {
    throw AssetError(file, fault.what());
  }
}

}  // namespace engine
