// Turns what display objects draw into quads for the GPU, and owns every texture there.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/core/Color.h"
#include "engine/display/Current.h"
#include "engine/display/GlyphCache.h"
#include "engine/display/RenderState.h"
#include "platform/graphics/Batcher.h"

namespace engine {

// Make it after the window and destroy it before: it needs the GL context. A run without a picture has
// none, and then no image is ever decoded.
class Renderer : public Current<Renderer> {
 public:
  // Decodes and uploads an atlas now, rather than in the frame that first shows it. It stays on the GPU
  // for as long as anything holds the atlas. Once a frame has told the window's scale, an atlas finer than
  // the window can show is uploaded at the density it needs, and smaller. Throws AssetError.
  const platform::GpuTexture& upload(const std::shared_ptr<const AtlasSheet>& sheet);

  // Of the last frame. Read the pixels before the window's buffers are swapped.
  [[nodiscard]] int drawCalls() const { return batcher_.drawCalls(); }
  [[nodiscard]] platform::Bitmap readPixels() const { return batcher_.readPixels(); }

  // The rest is for the stage and its objects.
  // `pixelsPerUnit` is the stage's scale on the window: it tells which atlases need mipmaps.
  void beginFrame(int width, int height, double pixelsPerUnit, Color background);
  void endFrame() { batcher_.end(); }
  void drawRect(const RenderState& state, const Rect& area, Color color);
  void drawTexture(const RenderState& state, const Texture& texture, Color tint, bool smoothing = true);
  void drawGlyph(const RenderState& state, const GlyphCache::Glyph& glyph, const Rect& area, Color color);
  [[nodiscard]] GlyphCache& glyphs() { return glyphs_; }

 private:
  struct Uploaded {
    const AtlasSheet* address;
    std::weak_ptr<const AtlasSheet> sheet;
    std::unique_ptr<platform::GpuTexture> texture;
    std::map<std::size_t, Rect> frames;  // By their offset in the pack.
    double scale;                        // Of the texture to the frames.
  };

  // A rectangle of a texture, and where it goes in the object's units.
  struct Patch {
    const platform::GpuTexture& texture;
    Rect source;
    Rect area;
    Color tint;
    platform::Sampling sampling = platform::Sampling::linear;
    bool opaque = false;
  };

  const Uploaded& uploaded(const std::shared_ptr<const AtlasSheet>& sheet);
  // Of the atlas's frames, for the texture that shows it as finely as the window can.
  [[nodiscard]] double uploadScale(const AtlasSheet& sheet) const;
  void dropUnusedAtlases();
  [[nodiscard]] bool isLarge(const RenderState& state, const Rect& area) const;
  void submit(const RenderState& state, const Patch& patch);

  platform::Batcher batcher_;
  GlyphCache glyphs_;
  std::vector<Uploaded> atlases_;
  Rect window_;
  double pixelsPerUnit_ = 0;  // None before the first frame: every atlas gets mipmaps then.
};

}  // namespace engine
