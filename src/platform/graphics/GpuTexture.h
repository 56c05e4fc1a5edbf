// A picture in the GPU's memory. It must not outlive the GL context that was current when it was made.
#pragma once

#include "platform/graphics/Bitmap.h"

namespace platform {

enum class Sampling {
  nearest,
  linear,
  mipmapped,  // Linear for a texture without mipmaps.
};

class GpuTexture {
 public:
  enum class Mipmaps { no, yes };

  // Throws std::runtime_error when the GPU cannot hold it.
  GpuTexture(const Bitmap& bitmap, Mipmaps mipmaps);
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;
  ~GpuTexture();

  // Overwrites the pixels from (x, y) on. Mipmaps do not follow.
  void write(int x, int y, const Bitmap& bitmap);
  void bind(Sampling sampling) const;

  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }

 private:
  unsigned id_ = 0;
  int width_;
  int height_;
  bool hasMipmaps_ = false;
};

}  // namespace platform
