/*
 * Renders drawings into cropped images, going through a cache of compressed cels. Each drawing
 * first yields its SVG documents, one per cel, and each document is then looked up by a digest of
 * everything that determines its pixels. New and cached cels both pass through decodeCel(), so
 * they come out by the same path.
 */
#include "bake/pictures/Sprite.h"

#include <cstring>

#include <librsvg/rsvg.h>
#include <zlib.h>

#include "bake/core/Digest.h"
#include "bake/core/Parallel.h"
#include "bake/pictures/SourceFile.h"

namespace bake {
namespace {

/// Names the renderer and the layout of a cached cel: its `Region`, then its deflated pixels.
constexpr std::string_view CEL_FORMAT = "cel 1, librsvg " LIBRSVG_VERSION;

// The region is stored as raw bytes ahead of the pixels, so a change to its layout calls for a new
// CEL_FORMAT.
std::string encodeCel(const Image& whole) {
  const Region region = whole.inkedRegion();
  const Image image = whole.cropped(region);
  // `size` goes in as the room available and comes back as the bytes used, to which the string is
  // then cut.
  uLongf size = compressBound(image.bytes().size());
  std::string cel(sizeof region + size, '\0');
  std::memcpy(cel.data(), &region, sizeof region);
  compress2(reinterpret_cast<Bytef*>(cel.data() + sizeof region), &size,
            reinterpret_cast<const Bytef*>(image.bytes().data()), image.bytes().size(), Z_BEST_SPEED);
  cel.resize(sizeof region + size);
  return cel;
}

Sprite::Cel decodeCel(std::string_view bytes) {
  Region region;
  std::memcpy(&region, bytes.data(), sizeof region);
  bytes.remove_prefix(sizeof region);
  Sprite::Cel cel{Image(region.width, region.height), region.x, region.y};
  uLongf size = cel.image.bytes().size();
  // A cel without ink has no pixels, so there is no first pixel to point at and nothing to
  // inflate.
  if (size > 0 && uncompress(reinterpret_cast<Bytef*>(&cel.image.at(0, 0)), &size,
                             reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()) != Z_OK) {
    throw std::runtime_error("the bake cache is damaged");
  }
  return cel;
}

Sprite::Cel renderCel(const Drawing& drawing, const std::string& document, const Cache& cache) try {
  const int width = drawing.pixelWidth();
  const int height = drawing.pixelHeight();
  // The size is part of the key because one document gives different pixels at different sizes.
  const std::string key = digest({CEL_FORMAT, fmt::format("{}x{}", width, height), document});
  return decodeCel(cache.obtain(key, [&] { return encodeCel(Image::fromSvg(document, width, height)); }));
} catch (const std::invalid_argument& problem) {
  throw Error(placeOf(*drawing.node), problem.what());
}

}  // namespace

std::vector<Sprite> render(const std::vector<Drawing>& drawings, const Cache& cache) {
  std::vector<std::vector<std::string>> documents(drawings.size());
  parallelFor(drawings.size(), [&](std::size_t i) { documents[i] = drawings[i].documents(); });

  std::vector<Sprite> sprites;
  std::vector<std::pair<std::size_t, std::size_t>> cels;
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    sprites.push_back({drawings[i], std::vector<Sprite::Cel>(documents[i].size())});
    // A flat list shares out single cels rather than whole drawings: drawings with 1 and 3 cels
    // give (0,0), (1,0), (1,1), (1,2).
    for (std::size_t cel = 0; cel < documents[i].size(); ++cel) cels.emplace_back(i, cel);
  }
  parallelFor(cels.size(), [&](std::size_t next) {
    const auto [i, cel] = cels[next];
    // Each task writes only its own slot, and all slots exist beforehand, so no lock is needed.
    sprites[i].cels[cel] = renderCel(drawings[i], documents[i][cel], cache);
  });
  return sprites;
}

}  // namespace bake
