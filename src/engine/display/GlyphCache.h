// The glyphs that have been rasterised so far, packed into textures.
#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/DecodingPace.h"
#include "engine/core/Geometry.h"
#include "platform/graphics/GpuTexture.h"

namespace platform {
class Typeface;
}

namespace engine {

class GlyphCache {
 public:
  static constexpr int MAX_PIXEL_SIZE = 256;

  struct Glyph {
    const platform::GpuTexture* page = nullptr;  // Null for a blank one.
    Rect source;
    Vec2 offset;  // From the pen, in pixels.
  };

  // A glyph by what it is drawn of.
  struct Wanted {
    std::shared_ptr<const platform::Typeface> face;
    char32_t character;
    int pixelSize;
    double outline;

    bool operator==(const Wanted&) const = default;
  };

  GlyphCache() { startAfresh(); }

  // The answer holds until the next `trim`.
  const Glyph& get(const std::shared_ptr<const platform::Typeface>& face, char32_t character, int pixelSize,
                   double outline);
  // A glyph wanted soon rather than now: rasterised only while the frame's allowance for such glyphs lasts,
  // so that a text which comes to rest spreads the rasterising of its own size over a few frames, or, while
  // the time between frames has room for them, left to it (see prepareUntil). Answers whether it is stored.
  bool prepare(const std::shared_ptr<const platform::Typeface>& face, char32_t character, int pixelSize,
               double outline);
  // Between frames: rasterises the glyphs that the last frame left to prepare while there is room before
  // `deadline`. Where it has room for them all, the next frame leaves those that it prepares to the time
  // after it, rather than spending its allowance.
  void prepareUntil(std::chrono::steady_clock::time_point deadline);
  [[nodiscard]] bool has(const std::shared_ptr<const platform::Typeface>& face, char32_t character,
                         int pixelSize, double outline) const;
  // The glyphs that a screen about to open draws in its first frames: rasterised between frames, in
  // `rasteriseUntil`, rather than in the frame that first draws them. A new list replaces the last.
  void ask(std::vector<Wanted> glyphs);
  // Rasterises the glyphs asked, each begun only where the time left covers what it is expected to take (see
  // DecodingPace::needed), by the square of its size with its outline.
  void rasteriseUntil(std::chrono::steady_clock::time_point deadline);
  // Of those asked, how many are not stored yet.
  [[nodiscard]] int asked() const;
  // Plain white. Quads are drawn with it, so that they share a draw call with text.
  [[nodiscard]] const Glyph& white() const { return white_; }

  // Before each frame: forgets everything once the glyphs take too much room, and renews the allowance of
  // `prepare`.
  void beginFrame();
  // While a screen waits: makes the page that glyphs will take once the last one is full, where none is
  // made yet. Making a page costs a software rasteriser as much as a frame or more, which the frame that
  // fills the last one would pay.
  void makeSparePage();
  [[nodiscard]] const platform::GpuTexture* sparePage() const { return spare_.get(); }
  [[nodiscard]] int pageCount() const { return static_cast<int>(pages_.size()); }
  [[nodiscard]] int size() const { return static_cast<int>(glyphs_.size()); }

 private:
  // What rasterising and packing a glyph costs beyond its pixels, in the pixels of a square.
  static constexpr std::size_t FIXED_SQUARE = 16 * 16;

  using Key = std::tuple<char32_t, int, double, const platform::Typeface*>;

  struct Entry {
    Glyph glyph;
    std::shared_ptr<const platform::Typeface> face;  // Keeps the key's address from being reused.
  };

  void startAfresh();
  void addPage();
  Glyph pack(const platform::Bitmap& bitmap);

  std::vector<std::unique_ptr<platform::GpuTexture>> pages_;
  std::unique_ptr<platform::GpuTexture> spare_;  // Blank.
  std::map<Key, Entry> glyphs_;
  Glyph white_;
  std::deque<Wanted> asked_;
  DecodingPace pace_{FIXED_SQUARE};
  int framesOverfull_ = 0;
  double allowance_ = 0;  // Of `prepare` in this frame, in squares of the glyphs' sizes.
  // Asked to prepare in this frame, and left to the time after it.
  std::vector<Wanted> wanted_;
  bool roomBetween_ = false;  // The last time between frames had room for all that was left to it.
  bool leaving_ = false;      // This frame follows such a time, and leaves its glyphs to the next.
  // Glyphs are put side by side on a shelf, which is as high as the tallest of them.
  int shelfX_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
};

}  // namespace engine
