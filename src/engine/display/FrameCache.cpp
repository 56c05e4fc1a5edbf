#include "engine/display/FrameCache.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <type_traits>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "engine/assets/AssetError.h"

namespace engine {
namespace {

constexpr int LARGEST_PAGE = 4096;
// Screens enlarge their world by up to this much with their camera: a level fits its arena to the window.
constexpr double LARGEST_ZOOM = 4.0 / 3;
// Pages hold frames of atlases let go until this share of them is of atlases still held.
constexpr double LEAST_FULLNESS = 0.5;
// Frames decoded ahead that are put on the pages in one frame, at most. Each is a copy into a page.
constexpr std::size_t MOST_READY = 32;

}  // namespace

FrameCache::FrameCache(int pageSize)
    : pageSize_(pageSize > 0 ? pageSize : std::min(LARGEST_PAGE, platform::GpuTexture::largestSize())) {}

const FrameCache::Stored& FrameCache::get(const Texture& texture) {
  static const Stored BLANK;
  const AtlasFrame& frame = texture.frame();
  if (frame.width == 0) return BLANK;
  Sheet& sheet = sheetOf(texture.sheet());
  const auto [entry, isNew] = sheet.frames.try_emplace(lookOf(texture));
  if (isNew) {
    try {
      entry->second = store(sheet, texture, prepareFrame(texture, wantedDensity(), pageSize_));
    } catch (const AssetError&) {
      sheet.frames.erase(entry);
      throw;
    } catch (const std::runtime_error& error) {
      sheet.frames.erase(entry);
      throw AssetError(texture.sheet()->pack, error.what());
    }
  }
  // Even a frame stored before: equal frames share their bytes, and the clip's first may be another's.
  askAhead(sheet, texture);
  return entry->second;
}

FrameCache::Sheet& FrameCache::sheetOf(const std::shared_ptr<const AtlasSheet>& sheet) {
  // An atlas let go in this frame may have left its address to another. Its frames stay till the next
  // frame, as the answers of `get` that are still held lie among them, and a move keeps them in place.
  static_assert(std::is_nothrow_move_constructible_v<Sheet>);
  for (Sheet& known : sheets_) {
    if (known.address == sheet.get() && !known.sheet.expired()) return known;
  }
  return sheets_.emplace_back(Sheet{sheet.get(), sheet, {}});
}

double FrameCache::wantedDensity() const { return pixelsPerUnit_ * LARGEST_ZOOM; }

// An animation that has begun will soon show its other frames: they are decoded on the side meanwhile.
void FrameCache::askAhead(Sheet& sheet, const Texture& texture) {
  if (texture.frameCount() < 2 || !sheet.askedAhead.insert(&texture.clip()).second) return;
  for (int frame = 0; frame < texture.frameCount(); ++frame) {
    const Texture other = texture.withFrame(frame);
    if (other.frame().width > 0 && !sheet.frames.contains(lookOf(other))) {
      decoder_.request(other, wantedDensity(), pageSize_);
    }
  }
}

FrameCache::Stored FrameCache::store(Sheet& sheet, const Texture& texture, const PreparedFrame& prepared) {
  const AtlasFrame& frame = texture.frame();
  const platform::Bitmap& pixels = prepared.pixels;
  const int gutter = prepared.framed ? FRAME_GUTTER : 0;
  const int width = pixels.width - 2 * gutter;
  const int height = pixels.height - 2 * gutter;
  reduced_ = reduced_ || width < frame.width;
  Stored stored;
  stbrp_rect place{.w = pixels.width, .h = pixels.height};  // A texture of its own has the pixels at 0, 0.
  if (!prepared.framed) {
    stored.page = ownTextures_.emplace_back(std::make_unique<platform::GpuTexture>(pixels)).get();
  } else {
    // Only the last page takes new frames: the earlier ones had no room for one.
    if (pages_.empty() || !stbrp_pack_rects(&pages_.back()->packer, &place, 1)) {
      addPage();
      stbrp_pack_rects(&pages_.back()->packer, &place, 1);
    }
    stored.page = pages_.back()->texture.get();
    pages_.back()->texture->write(place.x, place.y, pixels);
  }
  stored.source = Rect{static_cast<double>(place.x + gutter), static_cast<double>(place.y + gutter),
                       static_cast<double>(width), static_cast<double>(height)};
  stored.pieces = piecesOf(pixels, gutter);
  const double area = static_cast<double>(width + 2 * FRAME_GUTTER) * (height + 2 * FRAME_GUTTER);
  sheet.area += area;
  usedArea_ += area;
  return stored;
}

void FrameCache::storeReady() {
  for (FrameDecoder::Ready& ready : decoder_.take(MOST_READY)) {
    const std::shared_ptr<const AtlasSheet> held = ready.sheet.lock();
    if (!held) continue;
    const Texture texture(held, *ready.clip, ready.frame);
    Sheet& sheet = sheetOf(held);
    const auto [entry, isNew] = sheet.frames.try_emplace(lookOf(texture));
    if (!isNew) continue;  // It was drawn before it was ready.
    try {
      entry->second = store(sheet, texture, ready.prepared);
    } catch (const std::runtime_error&) {
      sheet.frames.erase(entry);  // Drawn, it is stored again, and the GPU's fault is told then.
    }
  }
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
  storeReady();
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
  decoder_.cancel();
}

}  // namespace engine
