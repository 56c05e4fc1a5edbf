// The one GL program, with the buffers that feed it quads.
#pragma once

#include <span>

#include "platform/graphics/Batcher.h"

namespace platform {

class QuadShader {
 public:
  // As many as 16-bit indices reach.
  static constexpr std::size_t MAX_QUADS = 0x10000 / 4;

  // Throws std::runtime_error when the driver rejects the program.
  QuadShader();
  QuadShader(const QuadShader&) = delete;
  QuadShader& operator=(const QuadShader&) = delete;
  ~QuadShader();

  // Once a frame, before `draw`.
  void use(int windowWidth, int windowHeight) const;
  void draw(std::span<const QuadVertices> quads, float saturation, float brightness) const;

 private:
  unsigned program_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  int pixelSizeUniform_ = 0;
  int filterUniform_ = 0;
};

}  // namespace platform
