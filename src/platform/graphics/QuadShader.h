// The GL programs that draw quads, with the buffers that feed them.
#pragma once

#include <span>
#include <utility>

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
  void use(int windowWidth, int windowHeight);
  // Of the state, only the colour filter and the shade.
  void draw(std::span<const QuadVertices> quads, const DrawState& filter);

 private:
  struct Program {
    explicit Program(const char* fragmentSource);

    unsigned id;
    int pixelSize;
    int filter;
    int tint;
    std::pair<int, int> window{};  // The size that `pixelSize` was set for.
  };

  void select(const Program& program);
  void drawQuads(std::span<const QuadVertices> quads);

  Program untinted_;  // For pictures drawn as they are.
  Program tinted_;    // For pictures of one tint.
  Program shaded_;    // For those whose corners differ in colour.
  Program filtered_;  // For pictures with a colour filter.
  const Program* current_ = nullptr;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
};

}  // namespace platform
