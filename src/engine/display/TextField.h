// A text in a box, sharp at any scale.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/GlyphCache.h"
#include "engine/display/TextFormat.h"
#include "engine/display/TextLayout.h"

namespace engine {

// Its bounds are the box, whatever the text. A text that does not fit is drawn whole, over the box's edge.
class TextField : public DisplayObject {
 public:
  TextField(double width, double height, std::string text = {}, TextFormat format = {})
      : text(std::move(text)), format(std::move(format)), box{width, height} {}

  // Change these freely: the layout follows when it is next needed.
  std::string text;
  TextFormat format;
  Vec2 box;  // Width and height. (setWidth and setHeight stretch the letters instead.)

  // Where the letters are, in the field's own units.
  [[nodiscard]] Rect textBounds() const { return layout().bounds; }
  [[nodiscard]] int numLines() const { return layout().lines; }
  [[nodiscard]] bool overflows() const { return layout().overflows; }
  // The size at which it is set: less than the format's when it shrank to fit.
  [[nodiscard]] double fittedSize() const { return layout().size; }
  [[nodiscard]] const TextLayout& layout() const;

  [[nodiscard]] std::size_t look() const override;

  // A field is drawn at its own size where its scale stands still, and at the next of the few sizes that
  // serve meanwhile where its scale is changing.
  enum class Sizing { still, changing };
  // A scale at which a field would be drawn: `grow` times that at which it stands on the stage now.
  struct Showing {
    double grow = 1;
    Sizing sizing = Sizing::still;
  };

  // The glyphs that `text` set in `format` within `box` takes where it stands still at `pixelsPerUnit`, as a
  // field drawn upright at its own scale: for a screen about to open to ask ahead (see GlyphCache::ask). None
  // before its font is registered.
  [[nodiscard]] static std::vector<GlyphCache::Wanted> glyphsOf(std::string_view text,
                                                                const TextFormat& format, Vec2 box,
                                                                double pixelsPerUnit);
  // The same for every text that `root` holds, hidden ones too, each at the scale at which the window would
  // show it, upright, were `root` drawn `grow` times as large as it stands on the stage now: the glyphs of
  // something built before it shows, which is on the stage. None where no stage is current.
  [[nodiscard]] static std::vector<GlyphCache::Wanted> glyphsUnder(const DisplayObject& root,
                                                                   double grow = 1);
  // The same at each of `showings`, each glyph once: those of something that will change its scale as it
  // shows, as its fields will draw them.
  [[nodiscard]] static std::vector<GlyphCache::Wanted> glyphsUnder(const DisplayObject& root,
                                                                   const std::vector<Showing>& showings);
  // Also while it comes to rest after its scale changed, which it does only as it is drawn.
  [[nodiscard]] bool moving() const override { return movesWhileStill || framesToSettle_ > 0 || coarse_; }

 protected:
  [[nodiscard]] Rect boundsUnder(const Transform& toSpace) const override;
  void draw(Renderer& renderer, const RenderState& state) override;

 private:
  // A layout, and what it was made from.
  struct Typeset {
    std::string text;
    TextFormat format;
    Vec2 box;
    Font font;
    TextLayout layout;
  };

  bool holdsStill(double scale);
  // Whether the glyphs of that size are stored, or could be within the frame's allowance where `prepare`.
  [[nodiscard]] bool glyphsReady(Renderer& renderer, int pixelSize, bool prepare = true) const;

  mutable std::optional<Typeset> typeset_;
  double lastScale_ = 0;
  int framesToSettle_ = 0;
  bool coarse_ = false;    // Drawn in the last frame at one of the sizes that serve while a scale changes.
  double servedSize_ = 0;  // The pixel size that it was drawn at in the last frame, if any.
};

}  // namespace engine
