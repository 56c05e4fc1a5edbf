#include "engine/display/TextField.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/display/Renderer.h"
#include "engine/display/Stage.h"

namespace engine {
namespace {

// For how many frames a scale must stand before the glyphs are rasterised for exactly that scale.
constexpr int SETTLING_FRAMES = 4;
// A text of fewer glyphs, outlines included, is drawn as they are, in the draw calls of the frame's other
// glyphs, rather than from a picture of its own, which would take a draw call of its own. Of as many or more,
// as a level's labels and the score once it stands, the picture is drawn for less: a software rasteriser
// pays for each small quad far more than for its pixels.
constexpr std::size_t MANY_GLYPHS = 8;
// Text that is darker than this, out of 255, has no outline.
constexpr double MIN_OUTLINED_LUMA = 90;

bool takesOutline(Color color) {
  return 0.299 * redOf(color) + 0.587 * greenOf(color) + 0.114 * blueOf(color) >= MIN_OUTLINED_LUMA;
}

// Glyphs are rasterised at whole pixel sizes.
double pixelSizeOf(double size) {
  return std::clamp<double>(std::round(size), 1, GlyphCache::MAX_PIXEL_SIZE);
}

// Of the glyphs of a text in `font` and `color` at that size, in pixels: none for text too dark for one.
double outlineOf(const Font& font, Color color, double pixelSize) {
  return font.outline > 0 && takesOutline(color) ? font.outline * pixelSize : 0;
}

// The sizes are this far apart, at most, once rounded to whole pixels.
const double COARSE_STEP = std::sqrt(2.0) * 1.02;

// The next of the few sizes (8, 11, 16, 23...) that serve while a scale is changing.
double coarseSize(double pixelSize) {
  return std::exp2(std::ceil(2 * std::log2(std::max(pixelSize, 8.0))) / 2);
}

Vec2 rounded(Vec2 point) { return {std::round(point.x), std::round(point.y)}; }

// Those of a text laid out in `font` and `color`, drawn at that size.
void addGlyphsOf(const TextLayout& set, const Font& font, Color color, double pixelSize,
                 std::vector<GlyphCache::Wanted>& glyphs) {
  const double outline = outlineOf(font, color, pixelSize);
  for (const PlacedGlyph& placed : set.glyphs) {
    const auto& face = placed.fromFallback ? font.fallback : font.face;
    // The outline is drawn under the letter, and rasterised first.
    if (outline > 0) glyphs.push_back({face, placed.character, static_cast<int>(pixelSize), outline});
    glyphs.push_back({face, placed.character, static_cast<int>(pixelSize), 0});
  }
}

// How the glyphs of one field get to the screen.
struct GlyphPainter {
  Renderer& renderer;
  const Font& font;
  RenderState state;  // From the pixels of the glyphs to the window's.
  int pixelSize;
  double pixelsPerUnit;
  bool snapped;

  void paint(const TextLayout& layout, double outline, Color color) const {
    forEachGlyph(layout, outline, [&](const GlyphCache::Glyph& glyph, const Rect& area) {
      renderer.drawGlyph(state, glyph, area, color);
    });
  }

  // Where those of a snapped text lie on the window, in whole pixels.
  [[nodiscard]] platform::PixelBox boxOf(const TextLayout& layout,
                                         std::initializer_list<double> outlines) const {
    std::optional<Rect> box;
    for (const double outline : outlines) {
      forEachGlyph(layout, outline, [&](const GlyphCache::Glyph& glyph, const Rect& area) {
        if (glyph.page) box = unionOf(box.value_or(area), area);
      });
    }
    if (!box) return {};
    const Rect shown = state.toWindow.apply(*box);
    const auto down = [](double edge) { return static_cast<int>(std::floor(edge)); };
    const auto up = [](double edge) { return static_cast<int>(std::ceil(edge)); };
    return {down(shown.x), down(shown.y), up(shown.right()), up(shown.bottom())};
  }

 private:
  template <class Visit>
  void forEachGlyph(const TextLayout& layout, double outline, const Visit& visit) const {
    for (const PlacedGlyph& placed : layout.glyphs) {
      const GlyphCache::Glyph& glyph = renderer.glyphs().get(placed.fromFallback ? font.fallback : font.face,
                                                             placed.character, pixelSize, outline);
      const Vec2 pen = placed.pen * pixelsPerUnit;
      const Vec2 corner = (snapped ? rounded(pen) : pen) + glyph.offset;
      visit(glyph, Rect{corner.x, corner.y, glyph.source.width, glyph.source.height});
    }
  }
};

}  // namespace

const TextLayout& TextField::layout() const {
  if (typeset_ && typeset_->text == text && typeset_->format == format && typeset_->box == box) {
    return typeset_->layout;
  }
  static const TextLayout NOTHING;
  const FontBook* fonts = FontBook::current();
  const Font* font = fonts && !text.empty() ? fonts->get(format.font) : nullptr;
  if (!font) return NOTHING;
  typeset_ = Typeset{text, format, box, *font, layOutText(text, *font, format, box)};
  return typeset_->layout;
}

std::vector<GlyphCache::Wanted> TextField::glyphsOf(std::string_view text, const TextFormat& format, Vec2 box,
                                                    double pixelsPerUnit) {
  const FontBook* fonts = FontBook::current();
  const Font* font = fonts && !text.empty() ? fonts->get(format.font) : nullptr;
  if (!font) return {};
  const TextLayout set = layOutText(text, *font, format, box);
  std::vector<GlyphCache::Wanted> glyphs;
  addGlyphsOf(set, *font, format.color, pixelSizeOf(set.size * pixelsPerUnit), glyphs);
  return glyphs;
}

std::vector<GlyphCache::Wanted> TextField::glyphsUnder(const DisplayObject& root, double grow) {
  return glyphsUnder(root, {{.grow = grow}});
}

std::vector<GlyphCache::Wanted> TextField::glyphsUnder(const DisplayObject& root,
                                                       const std::vector<Showing>& showings) {
  const Stage* stage = Stage::current();
  const FontBook* fonts = FontBook::current();
  if (!stage || !fonts) return {};
  // Each laid out once: a layout is the same at any scale.
  struct Set {
    const Font* font;
    Color color;
    TextLayout layout;
    double scale;                 // Of the window's pixels to its units, as it stands now.
    std::vector<double> sizes{};  // Those listed.
  };
  std::vector<Set> sets;
  const auto visit = [&](const auto& self, const DisplayObject& object, const Transform& toWindow) -> void {
    const auto* field = dynamic_cast<const TextField*>(&object);
    if (const Font* font = field && !field->text.empty() ? fonts->get(field->format.font) : nullptr) {
      sets.push_back({font, field->format.color, layOutText(field->text, *font, field->format, field->box),
                      std::max(toWindow.xAxis.length(), toWindow.yAxis.length())});
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
      for (const DisplayObject* child : sprite->children()) self(self, *child, toWindow * child->transform());
    }
  };
  visit(visit, root, stage->toWindowFrom(root));

  // In the order of the showings, so that where the time between frames runs short the first are ready.
  std::vector<GlyphCache::Wanted> glyphs;
  for (const Showing& showing : showings) {
    for (Set& set : sets) {
      const double wanted = set.layout.size * set.scale * showing.grow;
      const double size = pixelSizeOf(showing.sizing == Sizing::still ? wanted : coarseSize(wanted));
      if (std::find(set.sizes.begin(), set.sizes.end(), size) != set.sizes.end()) continue;
      set.sizes.push_back(size);
      std::vector<GlyphCache::Wanted> more;
      addGlyphsOf(set.layout, *set.font, set.color, size, more);
      // A character that several fields share, at one size, is wanted once.
      for (GlyphCache::Wanted& glyph : more) {
        if (std::find(glyphs.begin(), glyphs.end(), glyph) == glyphs.end())
          glyphs.push_back(std::move(glyph));
      }
    }
  }
  return glyphs;
}

std::size_t TextField::look() const {
  return mixed(DisplayObject::look(), text, format.font, format.size, format.color, format.hAlign,
               format.vAlign, format.leading, format.shrinkToFit, box.x, box.y);
}

Rect TextField::boundsUnder(const Transform& toSpace) const {
  return toSpace.apply(Rect{0, 0, box.x, box.y});
}

bool TextField::holdsStill(double scale) {
  const bool changed = lastScale_ > 0 && std::abs(scale - lastScale_) > 1e-6;
  lastScale_ = scale;
  framesToSettle_ = changed ? SETTLING_FRAMES : std::max(framesToSettle_ - 1, 0);
  return framesToSettle_ == 0;
}

bool TextField::glyphsReady(Renderer& renderer, int pixelSize, bool prepare) const {
  const Font& font = typeset_.value().font;
  const double outlined = outlineOf(font, format.color, pixelSize);
  GlyphCache& glyphs = renderer.glyphs();
  const auto ready = [&](const auto& face, char32_t character, double outline) {
    return prepare ? glyphs.prepare(face, character, pixelSize, outline)
                   : glyphs.has(face, character, pixelSize, outline);
  };
  bool all = true;
  for (const PlacedGlyph& placed : layout().glyphs) {
    const auto& face = placed.fromFallback ? font.fallback : font.face;
    if (outlined > 0) all = ready(face, placed.character, outlined) && all;
    all = ready(face, placed.character, 0) && all;
  }
  return all;
}

void TextField::draw(Renderer& renderer, const RenderState& state) {
  const TextLayout& set = layout();
  if (set.glyphs.empty() || !state.reaches(set.bounds.inflated(set.size, set.size))) return;

  const Transform& toWindow = state.toWindow;
  const double scale = std::max(toWindow.xAxis.length(), toWindow.yAxis.length());
  const double wanted = set.size * scale;
  // A text that comes to rest after its scale changed keeps the size that served meanwhile until the
  // glyphs of its own are ready, rather than rasterising them all in the frame in which it stops.
  const bool settling = holdsStill(scale);
  const bool still = settling && (!coarse_ || glyphsReady(renderer, static_cast<int>(pixelSizeOf(wanted))));
  coarse_ = !still;
  double pixelSize = pixelSizeOf(still ? wanted : coarseSize(wanted));
  // While the scale changes, the glyphs of a size that has not served yet are rasterised a few a frame, as
  // those of its own size are when it comes to rest, and the size that served last serves on meanwhile,
  // where its glyphs are stored still and it is no more than an octave off: a title popping in passes
  // through several sizes in as many frames, and rasterising each in full in the frame that reaches it took
  // two milliseconds. Coming to rest, it spends the allowance on its own size only, and a size more than a
  // step smaller does not serve.
  const double off = std::max(servedSize_, pixelSize) / std::max(std::min(servedSize_, pixelSize), 1.0);
  const bool serves = off <= (settling && servedSize_ < pixelSize ? COARSE_STEP : 2.0);
  if (coarse_ && servedSize_ > 0 && servedSize_ != pixelSize && serves &&
      !glyphsReady(renderer, static_cast<int>(pixelSize), !settling) &&
      glyphsReady(renderer, static_cast<int>(servedSize_), false)) {
    pixelSize = servedSize_;
  }
  servedSize_ = pixelSize;

  // Text that stands upright and undistorted is copied to the window pixel for pixel.
  const bool snapped = still && toWindow.upright() && std::abs(pixelSize - wanted) <= 0.5 &&
                       std::abs(toWindow.xAxis.x - scale) + std::abs(toWindow.yAxis.y - scale) < 1e-6;
  const double pixelsPerUnit = snapped ? scale : pixelSize / set.size;
  const Font& font = typeset_.value().font;  // layout() has set the type
  GlyphPainter painter{renderer, font, state, static_cast<int>(pixelSize), pixelsPerUnit, snapped};
  painter.state.toWindow = snapped ? Transform{.origin = rounded(toWindow.origin)}
                                   : toWindow * Transform{{1 / pixelsPerUnit, 0}, {0, 1 / pixelsPerUnit}};

  const double outline = outlineOf(font, format.color, pixelSize);
  const auto paint = [&](const RenderState& inState) {
    GlyphPainter inPainter = painter;
    inPainter.state = inState;
    if (outline > 0) inPainter.paint(set, outline, font.outlineColor);
    inPainter.paint(set, 0, format.color);
  };
  if (!snapped || set.glyphs.size() * (outline > 0 ? 2 : 1) < MANY_GLYPHS) return paint(painter.state);
  // Placed on whole pixels, the glyphs are the same wherever the text stands.
  renderer.drawText(*this, life().lease(), mixed(look(), pixelSize, pixelsPerUnit), painter.state,
                    painter.boxOf(set, {outline, 0}), paint);
}

}  // namespace engine
