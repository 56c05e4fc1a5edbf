#include "engine/display/FrameCache.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "engine/assets/AssetError.h"

namespace engine {
namespace {

constexpr int LARGEST_PAGE = 4096;
// A rim around each frame, so that filtering at its edge never reads a neighbour: transparent, or the edge
// repeated where the frame reaches the side of its box, so that tiles, stretched bars and backgrounds drawn
// without blending show no seam or dark rim.
constexpr int GUTTER = 1;
// Screens enlarge their world by up to this much with their camera: a level fits its arena to the window.
constexpr double LARGEST_ZOOM = 4.0 / 3;
// A frame is stored smaller only where that saves this much of its width or more.
constexpr double MIN_SHRINK = 0.95;
// Nor to less than this share of its width: a frame baked finer than its atlas's others is one that the game
// enlarges, beyond what the camera does.
constexpr double MIN_SCALE = 0.5;
// Pages hold frames of atlases let go until this share of them is of atlases still held.
constexpr double LEAST_FULLNESS = 0.5;
constexpr double EDGE = 1e-6;

struct Sides {
  bool left, top, right, bottom;
};

// The sides of the frame that reach its box.
Sides reachedSides(const Clip& clip, const AtlasFrame& frame) {
  const Rect& place = frame.place;
  const double slack = EDGE * std::max(clip.width, clip.height);
  return {place.x <= slack, place.y <= slack, place.right() >= clip.width - slack,
          place.bottom() >= clip.height - slack};
}

platform::Bitmap withGutter(const platform::Bitmap& pixels, Sides repeated) {
  platform::Bitmap framed(pixels.width + 2 * GUTTER, pixels.height + 2 * GUTTER);
  const auto inside = [](int at, int size, bool before, bool after) {
    return (at >= 0 || before) && (at < size || after);
  };
  for (int y = 0; y < framed.height; ++y) {
    const int row = y - GUTTER;
    if (!inside(row, pixels.height, repeated.top, repeated.bottom)) continue;
    for (int x = 0; x < framed.width; ++x) {
      const int column = x - GUTTER;
      if (!inside(column, pixels.width, repeated.left, repeated.right)) continue;
      framed.at(x, y) =
          pixels.at(std::clamp(column, 0, pixels.width - 1), std::clamp(row, 0, pixels.height - 1));
    }
  }
  return framed;
}

}  // namespace

FrameCache::FrameCache(int pageSize)
    : pageSize_(pageSize > 0 ? pageSize : std::min(LARGEST_PAGE, platform::GpuTexture::largestSize())) {}

const FrameCache::Stored& FrameCache::get(const Texture& texture) {
  static const Stored BLANK;
  const AtlasFrame& frame = texture.frame();
  if (frame.width == 0) return BLANK;
  Sheet& sheet = sheetOf(texture.sheet());
  const auto [entry, isNew] = sheet.frames.try_emplace(frame.offset);
  if (!isNew) return entry->second;
  try {
    entry->second = store(sheet, texture);
  } catch (const AssetError&) {
    sheet.frames.erase(entry);
    throw;
  } catch (const std::runtime_error& error) {
    sheet.frames.erase(entry);
    throw AssetError(texture.sheet()->pack, error.what());
  }
  return entry->second;
}

FrameCache::Sheet& FrameCache::sheetOf(const std::shared_ptr<const AtlasSheet>& sheet) {
  for (Sheet& known : sheets_) {
    if (known.address == sheet.get() && !known.sheet.expired()) return known;
  }
  // An atlas let go in this frame may have left its address to another.
  std::erase_if(sheets_, [](const Sheet& known) { return known.sheet.expired(); });
  return sheets_.emplace_back(Sheet{sheet.get(), sheet, {}});
}

FrameCache::Stored FrameCache::store(Sheet& sheet, const Texture& texture) {
  const AtlasFrame& frame = texture.frame();
  platform::Bitmap pixels = texture.sheet()->loadFrame(frame);
  // At its own density, brought down to what the window can show.
  const double wanted = pixelsPerUnit_ * LARGEST_ZOOM;
  const double density = frame.width / frame.place.width;
  if (wanted > 0 && wanted < MIN_SHRINK * density) {
    const double scale = std::max(wanted / density, MIN_SCALE);
    reduced_ = true;
    pixels = platform::resized(pixels, std::max(1, static_cast<int>(std::ceil(frame.width * scale))),
                               std::max(1, static_cast<int>(std::ceil(frame.height * scale))));
  }
  Stored stored;
  // Clamped to its edges, a texture of its own needs no gutter.
  if (std::max(pixels.width, pixels.height) + 2 * GUTTER > pageSize_) {
    stored.page = ownTextures_.emplace_back(std::make_unique<platform::GpuTexture>(pixels)).get();
    stored.source = Rect{0, 0, static_cast<double>(pixels.width), static_cast<double>(pixels.height)};
  } else {
    stbrp_rect place{.w = pixels.width + 2 * GUTTER, .h = pixels.height + 2 * GUTTER};
    // Only the last page takes new frames: the earlier ones had no room for one.
    if (pages_.empty() || !stbrp_pack_rects(&pages_.back()->packer, &place, 1)) {
      addPage();
      stbrp_pack_rects(&pages_.back()->packer, &place, 1);
    }
    platform::GpuTexture& page = *pages_.back()->texture;
    page.write(place.x, place.y, withGutter(pixels, reachedSides(texture.clip(), frame)));
    stored = {&page, Rect{static_cast<double>(place.x + GUTTER), static_cast<double>(place.y + GUTTER),
                          static_cast<double>(pixels.width), static_cast<double>(pixels.height)}};
  }
  const double area = static_cast<double>(pixels.width + 2 * GUTTER) * (pixels.height + 2 * GUTTER);
  sheet.area += area;
  usedArea_ += area;
  return stored;
}

void FrameCache::addPage() {
  auto page = std::make_unique<Page>();
  page->texture = std::make_unique<platform::GpuTexture>(pageSize_, pageSize_);
  page->nodes.resize(pageSize_);
  stbrp_init_target(&page->packer, pageSize_, pageSize_, page->nodes.data(), pageSize_);
  pages_.push_back(std::move(page));
}

void FrameCache::beginFrame(double pixelsPerUnit) {
  // A finer window wants finer frames: they are decoded again as they are drawn.
  if (pixelsPerUnit > pixelsPerUnit_ && reduced_) startAfresh();
  pixelsPerUnit_ = pixelsPerUnit;
  std::erase_if(sheets_, [](const Sheet& sheet) { return sheet.sheet.expired(); });
  // The room of the frames let go is not reused piece by piece: once it is most of the pages, or once every
  // atlas is gone, the frames still held are decoded again as they are drawn.
  if (sheets_.empty() || (pages_.size() + ownTextures_.size() > 1 && fullness() < LEAST_FULLNESS))
    startAfresh();
}

int FrameCache::size() const {
  std::size_t frames = 0;
  for (const Sheet& sheet : sheets_) frames += sheet.frames.size();
  return static_cast<int>(frames);
}

double FrameCache::fullness() const {
  double held = 0;
  for (const Sheet& sheet : sheets_) {
    if (!sheet.sheet.expired()) held += sheet.area;
  }
  return usedArea_ > 0 ? held / usedArea_ : 1;
}

void FrameCache::startAfresh() {
  sheets_.clear();
  pages_.clear();
  ownTextures_.clear();
  usedArea_ = 0;
  reduced_ = false;
}

}  // namespace engine
