#include "engine/display/GlyphCache.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/graphics/Typeface.h"

namespace engine {
namespace {

// A page of glyphs is a square of this many pixels a side.
constexpr int PAGE_SIDE = 1024;
constexpr std::size_t MAX_PAGES = 3;
constexpr int FRAMES_OVERFULL = 120;
// What a frame may spend on glyphs prepared ahead, in squares of their sizes with their outlines: about a
// millisecond, or two large outlined letters.
constexpr double PREPARED_EACH_FRAME = 3 * 128 * 128;
// A glyph is rasterised between frames only where this much is left before the next one: a large outlined
// one takes about half a millisecond.
constexpr std::chrono::steady_clock::duration ROOM_FOR_A_GLYPH = std::chrono::milliseconds(2);
// A transparent rim that is drawn with each glyph, so that its edge stays smooth when it is turned.
constexpr int GUTTER = 1;

// Clear: the rim round each glyph is the page's own.
std::unique_ptr<platform::GpuTexture> blankPage() {
  return std::make_unique<platform::GpuTexture>(platform::Bitmap(PAGE_SIDE, PAGE_SIDE));
}

// The outline grows the glyph's square, and most of the work lies in it.
double squareOf(int pixelSize, double outline) {
  return (pixelSize + 2 * outline) * (pixelSize + 2 * outline);
}

}  // namespace

const GlyphCache::Glyph& GlyphCache::get(const std::shared_ptr<const platform::Typeface>& face,
                                         char32_t character, int pixelSize, double outline) {
  const auto [entry, isNew] = glyphs_.try_emplace({character, pixelSize, outline, face.get()});
  if (isNew) {
    const platform::GlyphBitmap raster = face->rasterise(character, pixelSize, outline);
    entry->second = {pack(raster.bitmap), face};
    entry->second.glyph.offset =
        Vec2{static_cast<double>(raster.left - GUTTER), static_cast<double>(raster.top - GUTTER)};
  }
  return entry->second.glyph;
}

bool GlyphCache::has(const std::shared_ptr<const platform::Typeface>& face, char32_t character, int pixelSize,
                     double outline) const {
  return glyphs_.contains({character, pixelSize, outline, face.get()});
}

void GlyphCache::ask(std::vector<Wanted> glyphs) {
  asked_.assign(std::make_move_iterator(glyphs.begin()), std::make_move_iterator(glyphs.end()));
}

void GlyphCache::rasteriseUntil(std::chrono::steady_clock::time_point deadline) {
  using Clock = std::chrono::steady_clock;
  while (!asked_.empty()) {
    const Wanted& glyph = asked_.front();
    if (!has(glyph.face, glyph.character, glyph.pixelSize, glyph.outline)) {
      const auto square = static_cast<std::size_t>(squareOf(glyph.pixelSize, glyph.outline));
      const Clock::time_point start = Clock::now();
      if (deadline - start < pace_.needed(square)) return;
      get(glyph.face, glyph.character, glyph.pixelSize, glyph.outline);
      pace_.record(square, Clock::now() - start);
    }
    asked_.pop_front();
  }
}

int GlyphCache::asked() const {
  return static_cast<int>(std::count_if(asked_.begin(), asked_.end(), [this](const Wanted& glyph) {
    return !has(glyph.face, glyph.character, glyph.pixelSize, glyph.outline);
  }));
}

bool GlyphCache::prepare(const std::shared_ptr<const platform::Typeface>& face, char32_t character,
                         int pixelSize, double outline) {
  if (has(face, character, pixelSize, outline)) return true;
  if (leaving_) {
    const Wanted glyph{face, character, pixelSize, outline};
    if (std::find(wanted_.begin(), wanted_.end(), glyph) == wanted_.end()) wanted_.push_back(glyph);
    return false;
  }
  if (allowance_ <= 0) return false;
  allowance_ -= squareOf(pixelSize, outline);
  get(face, character, pixelSize, outline);
  return true;
}

void GlyphCache::prepareUntil(std::chrono::steady_clock::time_point deadline) {
  std::size_t done = 0;
  for (; done < wanted_.size() && deadline - std::chrono::steady_clock::now() >= ROOM_FOR_A_GLYPH; ++done) {
    const Wanted& glyph = wanted_[done];
    get(glyph.face, glyph.character, glyph.pixelSize, glyph.outline);
  }
  roomBetween_ = done == wanted_.size() && deadline - std::chrono::steady_clock::now() >= ROOM_FOR_A_GLYPH;
  wanted_.clear();
}

void GlyphCache::beginFrame() {
  // What the last frame asked for and the time after it did not reach is asked again where it is still
  // wanted.
  wanted_.clear();
  // A frame that follows another without time between them spends its allowance.
  leaving_ = std::exchange(roomBetween_, false);
  allowance_ = PREPARED_EACH_FRAME;
  // A single screen may need several pages. Starting afresh in every frame would not help it.
  if (pages_.size() <= MAX_PAGES) return;
  if (++framesOverfull_ > FRAMES_OVERFULL) startAfresh();
}

void GlyphCache::startAfresh() {
  glyphs_.clear();
  pages_.clear();
  framesOverfull_ = 0;
  addPage();
  white_ = pack(platform::Bitmap(3, 3, {255, 255, 255, 255}));
  white_.source = white_.source.inflated(-1 - GUTTER, -1 - GUTTER);
}

void GlyphCache::makeSparePage() {
  if (!spare_) spare_ = blankPage();
}

void GlyphCache::addPage() {
  pages_.push_back(spare_ ? std::move(spare_) : blankPage());
  shelfX_ = shelfY_ = shelfHeight_ = 0;
}

GlyphCache::Glyph GlyphCache::pack(const platform::Bitmap& bitmap) {
  const int width = bitmap.width + 2 * GUTTER;
  const int height = bitmap.height + 2 * GUTTER;
  if (bitmap.pixels.empty() || width > PAGE_SIDE || height > PAGE_SIDE) return {};

  if (shelfX_ + width > PAGE_SIDE) {
    shelfY_ += std::exchange(shelfHeight_, 0);
    shelfX_ = 0;
  }
  if (shelfY_ + height > PAGE_SIDE) addPage();
  const int x = shelfX_ + GUTTER;
  const int y = shelfY_ + GUTTER;
  shelfX_ += width;
  shelfHeight_ = std::max(shelfHeight_, height);

  pages_.back()->write(x, y, bitmap);
  return {pages_.back().get(), Rect{static_cast<double>(x - GUTTER), static_cast<double>(y - GUTTER),
                                    static_cast<double>(width), static_cast<double>(height)}};
}

}  // namespace engine
