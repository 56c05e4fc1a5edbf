// The GL programs that draw quads, with the buffers that feed them.
#pragma once

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "platform/graphics/Batcher.h"

namespace platform {

// A corner of a turned quad drawn as the upright box round it, or a band of that box. The picture's
// coordinates run across the box as across the quad, and outside the bounds of the quad's own they draw
// nothing.
struct TurnedVertex {
  float x, y;
  float u, v;
  Rgba tint;
  std::array<float, 4> bounds;  // Least u and v, most u and v.
};

class QuadShader {
 public:
  // As many as 16-bit indices reach.
  static constexpr std::size_t MAX_QUADS = 0x10000 / 4;

  // Throws std::runtime_error when the driver rejects the program. Quads are drawn in runs of their kind
  // where `inRuns`, by default on a software rasteriser with the fast path that runs serve (one whose
  // textures take blue first, see GpuTexture::bluesFirst), and else each batch whole.
  QuadShader();
  explicit QuadShader(bool inRuns);
  QuadShader(const QuadShader&) = delete;
  QuadShader& operator=(const QuadShader&) = delete;
  ~QuadShader();

  // Once a frame, before `draw`.
  void use(int windowWidth, int windowHeight);
  // Of the state, only the colour filter, the shade, the blending and where the texture is white.
  void draw(std::span<const QuadVertices> quads, const DrawState& filter);
  // Whether quads are drawn in runs of their kind, for a software rasteriser's fast path.
  [[nodiscard]] bool inRuns() const { return inRuns_; }

 private:
  struct Program {
    explicit Program(const char* fragmentSource, const char* vertexDefines = "");

    unsigned id;
    int pixelSize;
    int filter;
    int tint;
    std::pair<int, int> window{};  // The size that `pixelSize` was set for.
  };

  // How a run of quads is drawn.
  struct Kind {
    enum { tinted, plain, shaded, turned } kind;
    Rgba tint{};

    bool operator==(const Kind&) const = default;
  };

  void select(const Program& program);
  // With the tint as its uniform.
  void selectTinted(const Program& program, Rgba tint);
  void drawQuads(std::span<const QuadVertices> quads);
  void drawTurned(std::span<const QuadVertices> quads);

  Program untinted_;  // For pictures drawn as they are.
  Program tinted_;    // For pictures of one tint.
  Program plain_;     // For rectangles of one colour.
  Program shaded_;    // For those whose corners differ in colour.
  Program turned_;    // For turned pictures that blend.
  Program filtered_;  // For pictures with a colour filter.
  const Program* current_ = nullptr;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  // Quads are drawn in runs of their kind, and in small draws, for a software rasteriser's fast path.
  bool inRuns_;
  bool turnedFed_ = false;  // The attributes are set for the boxes round turned quads.
  std::vector<std::array<TurnedVertex, 4>> boxes_;  // Kept for its memory.
};

}  // namespace platform
