#include "bake/pictures/Atlas.h"

#include <algorithm>
#include <map>
#include <optional>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "bake/pictures/Markup.h"
#include "bake/pictures/SourceFile.h"

namespace bake {
namespace {

/// Pixels around each cel, so that filtering never reads a neighbour, also at half size in the mipmap.
constexpr int PADDING = 3;

/// One distinct cel. Where it reaches the edge of its box its padding repeats that edge, so that tiles and
/// stretched bars have no seams; elsewhere its padding is the transparency that was trimmed.
struct Tile {
  const Image* image;
  Region repeated;  ///< The cel with the sides of its padding that repeat, relative to the cel.

  auto identity() const {
    return std::tuple(image->width(), repeated.x, repeated.y, repeated.width, repeated.height,
                      image->bytes());
  }
  bool operator<(const Tile& other) const { return identity() < other.identity(); }
};

/// Where each tile's cel lies in the texture.
using Layout = std::map<Tile, Region>;

Tile tileOf(const Sprite::Cel& cel, const Drawing& drawing) {
  const int left = cel.left == 0 ? PADDING : 0;
  const int top = cel.top == 0 ? PADDING : 0;
  const int right = cel.left + cel.image.width() == drawing.pixelWidth() ? PADDING : 0;
  const int bottom = cel.top + cel.image.height() == drawing.pixelHeight() ? PADDING : 0;
  return {&cel.image, {-left, -top, cel.image.width() + left + right, cel.image.height() + top + bottom}};
}

void checkNames(const std::vector<Sprite>& sprites) {
  std::map<std::string_view, const Node*> seen;
  for (const auto& [drawing, cels] : sprites) {
    const auto [other, isNew] = seen.emplace(drawing.name, drawing.node);
    if (isNew) continue;
    const Place first = placeOf(*other->second);
    throw Error(placeOf(*drawing.node), fmt::format("the name '{}' is taken by {}:{}", drawing.name,
                                                    first.file.string(), first.line));
  }
}

/// Places the rectangles within that width, and returns the region that they cover.
std::optional<Region> pack(std::vector<stbrp_rect>& rectangles, int width) {
  stbrp_context context;
  std::vector<stbrp_node> nodes(width);
  stbrp_init_target(&context, width, LARGEST_TEXTURE, nodes.data(), width);
  if (!stbrp_pack_rects(&context, rectangles.data(), static_cast<int>(rectangles.size()))) return {};
  Region used{.width = 1, .height = 1};
  for (const auto& rectangle : rectangles) {
    used.width = std::max(used.width, rectangle.x + rectangle.w);
    used.height = std::max(used.height, rectangle.y + rectangle.h);
  }
  return used;
}

/// Tries several widths and keeps the one that wastes least. Returns the texture's size.
Region arrange(Layout& layout, const fs::path& folder) {
  constexpr int WIDTH_STEP = 128;
  std::vector<stbrp_rect> rectangles;
  double area = 0;
  for (const auto& [tile, region] : layout) {
    rectangles.push_back({.w = region.width + 2 * PADDING, .h = region.height + 2 * PADDING});
    area += rectangles.back().w * rectangles.back().h;
  }
  std::optional<Region> best;
  for (int width = LARGEST_TEXTURE; width > 0; width -= WIDTH_STEP) {
    const auto used = pack(rectangles, width);
    if (!used || (best && used->width * used->height > best->width * best->height)) continue;
    best = used;
    auto rectangle = rectangles.begin();
    for (auto& [tile, region] : layout) {
      region.x = rectangle->x + PADDING;
      region.y = rectangle++->y + PADDING;
    }
  }
  if (best) return *best;
  throw Error(folder, fmt::format("{:.1f} megapixels do not fit an atlas of {} x {}", area / 1e6,
                                  LARGEST_TEXTURE, LARGEST_TEXTURE));
}

void copyInto(Image& texture, const Tile& tile, Region place) {
  const Region& area = tile.repeated;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      texture.at(place.x + x, place.y + y) =
          tile.image->at(std::clamp(x, 0, place.width - 1), std::clamp(y, 0, place.height - 1));
    }
  }
}

std::string describe(const Sprite& sprite, const Layout& layout) {
  const Drawing& drawing = sprite.drawing;
  std::string frames;
  for (int frame = 0; frame < drawing.frames; ++frame) {
    const auto& cel = sprite.cels[frame / drawing.hold];
    const Region place = cel.image.width() > 0 ? layout.at(tileOf(cel, drawing)) : Region{};
    frames += fmt::format("  <Frame x=\"{}\" y=\"{}\" w=\"{}\" h=\"{}\" left=\"{}\" top=\"{}\"/>\n", place.x,
                          place.y, place.width, place.height, cel.left, cel.top);
  }
  return fmt::format(
      " <{0} name=\"{1}\" width=\"{2}\" height=\"{3}\" density=\"{4}\" opaque=\"{5}\">\n{6} </{0}>\n",
      drawing.isClip ? "Clip" : "Picture", escaped(drawing.name), drawing.box.width, drawing.box.height,
      drawing.density, drawing.opaque, frames);
}

}  // namespace

Atlas packAtlas(const std::vector<Sprite>& sprites, const std::string& imageName, const fs::path& folder) {
  checkNames(sprites);
  Layout layout;
  for (const auto& [drawing, cels] : sprites) {
    for (const auto& cel : cels) {
      if (cel.image.width() > 0) layout[tileOf(cel, drawing)] = {0, 0, cel.image.width(), cel.image.height()};
    }
  }
  const Region size = arrange(layout, folder);
  Atlas atlas{.texture = Image(size.width, size.height)};
  for (const auto& [tile, place] : layout) copyInto(atlas.texture, tile, place);

  atlas.descriptor = fmt::format("<TextureAtlas image=\"{}\" width=\"{}\" height=\"{}\">\n",
                                 escaped(imageName), size.width, size.height);
  for (const Sprite& sprite : sprites) atlas.descriptor += describe(sprite, layout);
  atlas.descriptor += "</TextureAtlas>\n";
  return atlas;
}

}  // namespace bake
