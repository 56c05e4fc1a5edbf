// A texture that GL draws into instead of the window, for a picture that is made once and shown many times.
#pragma once

#include "platform/graphics/GpuTexture.h"

namespace platform {

// It must not outlive the GL context that was current when it was made.
class RenderTarget {
 public:
  // Throws std::runtime_error when the GPU cannot hold it or cannot draw into it.
  RenderTarget(int width, int height);
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;
  ~RenderTarget();

  // Its rows run upward, as the window's do: drawn upright, the picture is read from v = 1 at its top.
  [[nodiscard]] const GpuTexture& texture() const { return texture_; }
  [[nodiscard]] int width() const { return texture_.width(); }
  [[nodiscard]] int height() const { return texture_.height(); }
  // Waits until GL has drawn all that it was given to draw into the target, which a browser's glFinish
  // does not.
  void finish() const;

  // GL draws into the target until the drawing is over, and into what it drew before then.
  class Drawing {
   public:
    explicit Drawing(const RenderTarget& target);
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;
    ~Drawing();

   private:
    int before_ = 0;
  };

 private:
  GpuTexture texture_;
  unsigned framebuffer_ = 0;
};

}  // namespace platform
