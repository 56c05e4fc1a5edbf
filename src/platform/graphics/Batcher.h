// Draws a frame of textured quads in as few draw calls as their overlaps allow.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/GpuTexture.h"

namespace platform {

class QuadShader;
class RenderTarget;

struct Vertex {
  float x, y;  // Window pixels from the top left.
  float u, v;
  Rgba tint;

  bool operator==(const Vertex&) const = default;
};

// Top left, top right, bottom left and bottom right of the picture.
using QuadVertices = std::array<Vertex, 4>;

// Whether its corners share one tint.
[[nodiscard]] inline bool ofOneTint(const QuadVertices& quad) {
  return quad[1].tint == quad[0].tint && quad[2].tint == quad[0].tint && quad[3].tint == quad[0].tint;
}

// Right and bottom are excluded.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool operator==(const PixelBox&) const = default;
};

enum class Blend { none, normal, add };

// What the quads of one draw call have in common.
struct DrawState {
  const GpuTexture* texture = nullptr;
  Sampling sampling = Sampling::linear;
  Blend blend = Blend::normal;
  float saturation = 1;  // A factor: 0 is grey.
  float brightness = 0;  // Added to every channel.
  float shade = 1;       // What a darkening added later leaves of the colour; the tints have it already.
  std::optional<PixelBox> scissor;
  // Drawn whole under what hides part of it, rather than cut round that: a picture whose texels fall on the
  // pixels is cheaper drawn twice there than in parts, which a software rasteriser no longer copies.
  bool whole = false;
  // The same picture darkened, drawn untinted instead where a darkening added later has brought a quad's tint
  // to `darkTint` from white: a software rasteriser copies the texels of a quad drawn so, where it multiplies
  // those of a tinted one.
  const GpuTexture* darkened = nullptr;
  Rgba darkTint{};
  // Where the texture is white, in its coordinates (least u and v, most u and v), with white round it as far
  // as filtering reaches: an upright quad of one tint drawn from there alone, such as a rectangle of colour,
  // shows its tint alone, and is drawn without the texture, which a software rasteriser fills for less.
  std::optional<std::array<float, 4>> white;

  bool operator==(const DrawState&) const = default;
};

// The picture is the same as if the quads were drawn one by one, but a quad joins an earlier batch of its
// state whenever nothing drawn in between lies under it. Needs a current GL ES 2 context all its life.
class Batcher {
 public:
  Batcher();
  // One that shares the GL programs of another, for pictures drawn apart from its frames.
  explicit Batcher(const std::shared_ptr<QuadShader>& programs);
  ~Batcher();

  [[nodiscard]] const std::shared_ptr<QuadShader>& programs() const { return shader_; }

  // The background is premultiplied: a picture made to be laid over others starts clear.
  void begin(int width, int height, Rgba background);
  // Draws over what the window or target holds, rather than clearing it first.
  void drawOver() { background_.reset(); }
  // The state's texture must live until `end`.
  void add(const DrawState& state, const QuadVertices& quad);
  // Adds a black quad over the whole window, drawn in `veil` with `1 - shade` as its alpha, for a fraction of
  // the cost of its pixels: everything added until now is drawn darker instead. Only over the added lights,
  // whose sum may pass white and would then show brighter darkened than white darkened, is the quad drawn,
  // and what lies under them is left as it is; where that cannot be cut out, the quad is drawn whole.
  void darken(float shade, const DrawState& veil, const QuadVertices& quad);
  void end();
  // Sends what was drawn to the GPU at once, rather than with what the next frame draws: for what is drawn
  // between frames, which the GPU then draws meanwhile.
  void flush() const;
  // Draws the quads into the target, of the size given to `begin`, rather than into the window.
  void end(const RenderTarget& target);
  // Draws a pixel in each state that frames may draw in, into the window and into a target: a driver that
  // builds its code for a state when the state is first drawn does so now, not in a frame that moves. What
  // the window shows is left undefined.
  void prepareStates();
  // Draws a texel of the texture into a target of one pixel, between frames. A browser clears a texture in
  // full, whatever was written into it, when it is first drawn from: for a page of frames, in the frame that
  // first shows one of them, which that would take to several times its length.
  void drawFrom(const GpuTexture& texture);
  // Nothing has been added since `begin`.
  [[nodiscard]] bool blank() const { return batchCount_ == 0; }
  // Of the quads added since `begin` that draw from the texture, the one tint that a darkening has brought
  // those that it did not leave white to, if it brought them to one.
  [[nodiscard]] std::optional<Rgba> darkTintOf(const GpuTexture& texture) const;
  // Whether a quad drawn untinted costs less than one tinted: on a software rasteriser's fast path.
  [[nodiscard]] bool tintsCost() const;

  // Of the last frame.
  [[nodiscard]] int drawCalls() const { return static_cast<int>(batchCount_); }
  [[nodiscard]] int drawnDarkened() const { return drawnDarkened_; }  // Quads, from a darkened picture.
  [[nodiscard]] Bitmap readPixels() const;

 private:
  struct Batch {
    DrawState state;
    std::vector<QuadVertices> quads;
  };

  void dropQuads();
  // Leaves out what an opaque quad on top will hide of the quads added until now.
  void hide(const PixelBox& box);
  std::size_t batchFor(const DrawState& state, std::size_t earliest);
  // Sets only what differs from `before`, the state of the batch drawn just before, if any.
  void apply(const DrawState& state, const DrawState* before) const;
  // Draws the quads whose tint is the dark one from the darkened picture.
  void drawDarkened(const Batch& batch, std::optional<DrawState>& applied);
  // Draws the quads in the state, which becomes the one applied.
  void drawRun(const DrawState& state, std::span<const QuadVertices> quads,
               std::optional<DrawState>& applied);

  std::shared_ptr<QuadShader> shader_;
  int width_ = 0;
  int height_ = 0;
  std::optional<Rgba> background_;  // Empty once a quad has covered the window.
  std::vector<Batch> batches_;      // Kept from frame to frame for their memory; `batchCount_` are in use.
  std::size_t batchCount_ = 0;
  std::vector<QuadVertices> cut_;   // Kept for its memory.
  std::vector<QuadVertices> dark_;  // Kept for its memory.
  int drawnDarkened_ = 0;
  std::vector<std::uint32_t> topBatch_;  // For each cell of a grid over the window, the last batch in it.
  int columns_ = 0;
};

}  // namespace platform
