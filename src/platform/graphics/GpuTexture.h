// A picture in the GPU's memory. It must not outlive the GL context that was current when it was made.
#pragma once

#include <optional>

#include "platform/graphics/Bitmap.h"

namespace platform {

enum class Sampling { nearest, linear };

class GpuTexture {
 public:
  // Both throw std::runtime_error when the GPU cannot hold it.
  explicit GpuTexture(const Bitmap& bitmap);
  // Its pixels are undefined until they are written.
  GpuTexture(int width, int height);
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;
  ~GpuTexture();

  // The side of the largest texture that the current context can make.
  [[nodiscard]] static int largestSize();
  // Textures are laid out blue first, as the GPU takes them where it can, which is not in a browser.
  [[nodiscard]] static bool bluesFirst();

  // Overwrites the pixels from (x, y) on.
  void write(int x, int y, const Bitmap& bitmap);
  void bind(Sampling sampling) const;

  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }

 private:
  friend class RenderTarget;

  GpuTexture(int width, int height, const void* pixels);

  unsigned id_ = 0;
  // The filter that its parameters hold, which only bind() changes.
  mutable std::optional<Sampling> sampling_;
  int width_;
  int height_;
};

}  // namespace platform
