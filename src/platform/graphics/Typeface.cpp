#include "platform/graphics/Typeface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include <SDL_ttf.h>
#include <fmt/format.h>

namespace platform {
namespace {

// SDL_ttf measures in whole pixels, so measures are taken from very large glyphs.
constexpr int MEASURING_SIZE = 1000;
// Scripts from here on are not kerned.
constexpr char32_t FIRST_UNKERNED = 0x2E80;
// 国 fills the square that every Chinese character is drawn in.
constexpr char32_t SQUARE_IDEOGRAPH = U'\u56FD';

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// SDL_ttf counts its users.
struct Library {
  Library() {
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() { TTF_Quit(); }
};

struct Metrics {
  int left = 0;
  int top = 0;
  int advance = 0;
};

FontHandle open(const std::string& file, int hinting) {
  SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  FontHandle font(stream ? TTF_OpenFontRW(stream, 1, MEASURING_SIZE) : nullptr, TTF_CloseFont);
  if (!font) throw std::runtime_error(TTF_GetError());
  TTF_SetFontHinting(font.get(), hinting);
  return font;
}

// The middle of a character's ink, above the baseline.
double inkMiddle(TTF_Font* font, char32_t character) {
  int bottom = 0;
  int top = 0;
  TTF_GlyphMetrics32(font, character, nullptr, nullptr, &bottom, &top, nullptr);
  return (bottom + top) / 2.0;
}

Metrics metricsOf(TTF_Font* font, char32_t character) {
  Metrics metrics;
  TTF_GlyphMetrics32(font, character, &metrics.left, nullptr, nullptr, &metrics.top, &metrics.advance);
  return metrics;
}

// From the pen's start to the right end of a text of up to two characters.
int reachOf(TTF_Font* font, char32_t first, char32_t second = 0) {
  const std::array<Uint16, 3> text{static_cast<Uint16>(first), static_cast<Uint16>(second), 0};
  int width = 0;
  TTF_SizeUNICODE(font, text.data(), &width, nullptr);
  return width + std::min(metricsOf(font, first).left, 0);
}

// The inked part of an ARGB surface.
GlyphBitmap trimmed(const SDL_Surface& surface) {
  const auto coverage = [&surface](int x, int y) {
    const auto* row = static_cast<const std::byte*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const Uint32*>(row)[x] >> 24);
  };
  int left = surface.w, top = surface.h, right = 0, bottom = 0;
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (coverage(x, y) == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  if (left >= right) return {};

  GlyphBitmap glyph{Bitmap(right - left, bottom - top), left, top};
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const std::uint8_t ink = coverage(x, y);
      glyph.bitmap.at(x - left, y - top) = {ink, ink, ink, ink};
    }
  }
  return glyph;
}

bool isDeepInside(const Bitmap& bitmap, int x, int y) {
  return x > 0 && y > 0 && x + 1 < bitmap.width && y + 1 < bitmap.height &&
         std::min({bitmap.at(x - 1, y).alpha, bitmap.at(x + 1, y).alpha, bitmap.at(x, y - 1).alpha,
                   bitmap.at(x, y + 1).alpha}) == 255;
}

// Rolls a disc along the glyph's edge: each pixel takes the most that the disc round any inked pixel gives
// it, `radius + coverage - distance`, the disc reaching a pixel further where that one is inked the more,
// and an inked pixel with ink all round it gives only itself. SDL_ttf's own outlines leave holes in small
// counters.
//
// A large outlined glyph rolls its disc thousands of times. Most of each disc gives full ink, and a row of
// it does so over one span, which is only marked: the rest of the row, the disc's soft rim, is measured
// pixel by pixel. A pixel under no span takes the most that the rims give it.
GlyphBitmap grown(const GlyphBitmap& glyph, double radius) {
  const Bitmap& source = glyph.bitmap;
  const int reach = static_cast<int>(std::ceil(radius));
  // The distance from the disc's middle to a pixel `dx` across and `dy` down, by the sides' lengths.
  std::vector<double> distances(static_cast<std::size_t>(reach + 1) * (reach + 1));
  for (int dy = 0; dy <= reach; ++dy) {
    for (int dx = 0; dx <= reach; ++dx) {
      distances[static_cast<std::size_t>(dy * (reach + 1) + dx)] = std::sqrt(dx * dx + dy * dy);
    }
  }
  const int width = source.width + 2 * reach;
  const int height = source.height + 2 * reach;
  // Where spans of full ink start and end, one more column than the picture, and the rims' best.
  const int ends = width + 1;
  std::vector<int> spans(static_cast<std::size_t>(ends) * height, 0);
  std::vector<double> rims(static_cast<std::size_t>(width) * height, 0.0);
  const auto fill = [&](int row, int left, int right) {
    spans[static_cast<std::size_t>(row) * ends + left] += 1;
    spans[static_cast<std::size_t>(row) * ends + right + 1] -= 1;
  };
  // How far each row of a pixel's disc reaches, and over how much of it the ink is full, by how far the row
  // lies from the disc's middle. Each coverage has its own disc.
  struct Row {
    int reach;
    int full;  // -1 where none of the row is full.
  };
  std::array<std::vector<Row>, 256> discs;
  const auto discOf = [&](std::uint8_t alpha) -> const std::vector<Row>& {
    std::vector<Row>& rows = discs[alpha];
    if (!rows.empty()) return rows;
    const double disc = radius + alpha / 255.0;
    for (int dy = 0; dy <= reach; ++dy) {
      const double* const away = &distances[static_cast<std::size_t>(dy * (reach + 1))];
      const double across = std::sqrt(std::max(disc * disc - dy * dy, 0.0));
      const int rowReach = std::min(reach, static_cast<int>(across) + 1);
      // The guess from the disc's size is set right by the very sums that measure each pixel, which grow no
      // smaller outward.
      const double inner = (disc - 1) * (disc - 1) - dy * dy;
      int full = inner < 0 ? -1 : std::min(static_cast<int>(std::sqrt(inner)), rowReach);
      while (full < rowReach && disc - away[full + 1] >= 1) ++full;
      while (full >= 0 && disc - away[full] < 1) --full;
      rows.push_back({rowReach, full});
    }
    return rows;
  };
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      const std::uint8_t alpha = source.at(x, y).alpha;
      if (alpha == 0) continue;
      const int middleX = x + reach;
      const double disc = radius + alpha / 255.0;
      if (isDeepInside(source, x, y)) {
        // Its own ink may be faint, and its disc then smaller than a pixel.
        if (disc >= 1) {
          fill(y + reach, middleX, middleX);
        } else {
          double& own = rims[static_cast<std::size_t>(y + reach) * width + middleX];
          own = std::max(own, disc);
        }
        continue;
      }
      const std::vector<Row>& rows = discOf(alpha);
      for (int dy = -reach; dy <= reach; ++dy) {
        const double* const away = &distances[static_cast<std::size_t>(std::abs(dy) * (reach + 1))];
        const auto [rowReach, full] = rows[std::abs(dy)];
        const int row = y + reach + dy;
        if (full >= 0) fill(row, middleX - full, middleX + full);
        double* const rim = &rims[static_cast<std::size_t>(row) * width + middleX];
        for (int dx = full + 1; dx <= rowReach; ++dx) {
          const double given = disc - away[dx];
          rim[dx] = std::max(rim[dx], given);
          rim[-dx] = std::max(rim[-dx], given);
        }
      }
    }
  }
  GlyphBitmap result{Bitmap(width, height), glyph.left - reach, glyph.top - reach};
  for (int y = 0; y < height; ++y) {
    int covering = 0;
    for (int x = 0; x < width; ++x) {
      covering += spans[static_cast<std::size_t>(y) * ends + x];
      const double given = covering > 0 ? 1 : rims[static_cast<std::size_t>(y) * width + x];
      const auto ink = static_cast<std::uint8_t>(255 * std::clamp(given, 0.0, 1.0));
      result.bitmap.at(x, y) = {ink, ink, ink, ink};
    }
  }
  return result;
}

}  // namespace

struct Typeface::Faces {
  explicit Faces(std::string bytes) : file(std::move(bytes)) {}

  Library library;
  std::string file;
  FontHandle measuring = open(file, TTF_HINTING_NONE);
  FontHandle drawing = open(file, TTF_HINTING_LIGHT);
  double capHeight = metricsOf(measuring.get(), U'H').top / double{MEASURING_SIZE};
  double ideographMiddle = TTF_GlyphIsProvided32(measuring.get(), SQUARE_IDEOGRAPH) != 0
                               ? inkMiddle(measuring.get(), SQUARE_IDEOGRAPH) / MEASURING_SIZE
                               : capHeight / 2;
  std::unordered_map<char32_t, int> advances;
  std::map<std::pair<char32_t, char32_t>, int> kernings;
};

Typeface::Typeface(std::string file) : faces_(std::make_unique<Faces>(std::move(file))) {}

Typeface::~Typeface() = default;

std::string Typeface::name() const {
  TTF_Font* font = faces_->measuring.get();
  const char* family = TTF_FontFaceFamilyName(font);
  const char* style = TTF_FontFaceStyleName(font);
  return fmt::format("{} {}", family ? family : "", style ? style : "");
}

bool Typeface::has(char32_t character) const {
  return TTF_GlyphIsProvided32(faces_->measuring.get(), character) != 0;
}

double Typeface::advance(char32_t character) const {
  const auto [entry, isNew] = faces_->advances.try_emplace(character);
  if (isNew) entry->second = metricsOf(faces_->measuring.get(), character).advance;
  return entry->second / double{MEASURING_SIZE};
}

double Typeface::kerning(char32_t left, char32_t right) const {
  // After an f the shaper may measure a ligature, which is never drawn.
  if (left >= FIRST_UNKERNED || right >= FIRST_UNKERNED || left == U'f') return 0;
  const auto [entry, isNew] = faces_->kernings.try_emplace({left, right});
  if (isNew) {
    // SDL_ttf's own query knows only the old kerning table. Measuring the pair sees the OpenType one.
    TTF_Font* font = faces_->measuring.get();
    entry->second = reachOf(font, left, right) - metricsOf(font, left).advance - reachOf(font, right);
  }
  return entry->second / double{MEASURING_SIZE};
}

double Typeface::capHeight() const { return faces_->capHeight; }

double Typeface::ideographMiddle() const { return faces_->ideographMiddle; }

GlyphBitmap Typeface::rasterise(char32_t character, int pixelSize, double outline) const {
  TTF_Font* font = faces_->drawing.get();
  TTF_SetFontSize(font, pixelSize);
  const SurfaceHandle surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}),
                              SDL_FreeSurface);
  if (!surface) return {};

  // SDL_ttf draws a glyph as a line of text, moved right and down by whatever would stick out.
  const Metrics metrics = metricsOf(font, character);
  GlyphBitmap glyph = trimmed(*surface);
  glyph.left -= std::max(-metrics.left, 0);
  glyph.top -= std::max(TTF_FontAscent(font), metrics.top);
  return outline > 0 && !glyph.bitmap.pixels.empty() ? grown(glyph, outline) : glyph;
}

}  // namespace platform
