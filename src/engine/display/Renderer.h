// Turns what display objects draw into quads for the GPU, and owns every texture there.
#pragma once

#include <optional>

#include "engine/assets/Texture.h"
#include "engine/core/Color.h"
#include "engine/display/Current.h"
#include "engine/display/FrameCache.h"
#include "engine/display/GlyphCache.h"
#include "engine/display/RenderState.h"
#include "platform/graphics/Batcher.h"

namespace engine {

// Make it after the window and destroy it before: it needs the GL context. A run without a picture has
// none, and then no frame is ever decoded.
class Renderer : public Current<Renderer> {
 public:
  // Of the last frame. Read the pixels before the window's buffers are swapped.
  [[nodiscard]] int drawCalls() const { return batcher_.drawCalls(); }
  [[nodiscard]] platform::Bitmap readPixels() const { return batcher_.readPixels(); }

  // The rest is for the stage and its objects.
  // `pixelsPerUnit` is the stage's scale on the window: it tells how finely atlas frames are kept.
  void beginFrame(int width, int height, double pixelsPerUnit, Color background);
  void endFrame() { batcher_.end(); }
  void drawRect(const RenderState& state, const Rect& area, Color color);
  // Decodes the frame the first time it is drawn. Throws AssetError.
  void drawTexture(const RenderState& state, const Texture& texture, Color tint, bool smoothing = true);
  // Draws a part of the picture over `area`. `share` is in shares of the picture's sides; a negative width or
  // height takes the part mirrored, from its right or bottom edge.
  void drawTexturePart(const RenderState& state, const Texture& texture, const Rect& share, const Rect& area,
                       Color tint);
  void drawGlyph(const RenderState& state, const GlyphCache::Glyph& glyph, const Rect& area, Color color);
  [[nodiscard]] GlyphCache& glyphs() { return glyphs_; }
  [[nodiscard]] FrameCache& frames() { return frames_; }

 private:
  // A rectangle of a texture, and where it goes in the object's units.
  struct Patch {
    const platform::GpuTexture& texture;
    Rect source;
    Rect area;
    Color tint;
    platform::Sampling sampling = platform::Sampling::linear;
    bool opaque = false;
    // The part of both that is drawn, as shares of their sides: left, top, right and bottom.
    std::array<double, 4> part{0, 0, 1, 1};
  };

  [[nodiscard]] bool isVeil(const RenderState& state, const Rect& area, Color color) const;
  [[nodiscard]] bool isLarge(const RenderState& state, const Rect& area, double share) const;
  // A veil darkens what lies under it by its shade rather than being drawn: see Batcher::darken.
  void submit(const RenderState& state, const Patch& patch, bool hidesWhatIsBehind = false,
              std::optional<float> veilShade = {});

  platform::Batcher batcher_;
  GlyphCache glyphs_;
  FrameCache frames_;
  Rect window_;
};

}  // namespace engine
