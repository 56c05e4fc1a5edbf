#include "platform/graphics/GpuTexture.h"

#include <stdexcept>

#include <GLES2/gl2.h>
#include <fmt/format.h>

namespace platform {

GpuTexture::GpuTexture(const Bitmap& bitmap)
    : GpuTexture(bitmap.width, bitmap.height, bitmap.pixels.data()) {}

GpuTexture::GpuTexture(int width, int height) : GpuTexture(width, height, nullptr) {}

GpuTexture::GpuTexture(int width, int height, const void* pixels) : width_(width), height_(height) {
  glGetError();  // Forgets an error that is not ours.
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  bind(Sampling::linear);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  if (glGetError() != GL_NO_ERROR) {
    glDeleteTextures(1, &id_);
    throw std::runtime_error(fmt::format("the GPU cannot hold a texture of {} x {}", width_, height_));
  }
}

GpuTexture::~GpuTexture() { glDeleteTextures(1, &id_); }

int GpuTexture::largestSize() {
  GLint size = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
  return size;
}

void GpuTexture::write(int x, int y, const Bitmap& bitmap) {
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.pixels.data());
}

void GpuTexture::bind(Sampling sampling) const {
  glBindTexture(GL_TEXTURE_2D, id_);
  // The parameters belong to the texture, and a texture drawn one way frame after frame keeps them.
  if (sampling_ == sampling) return;
  sampling_ = sampling;
  const GLint filter = sampling == Sampling::nearest ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
}

}  // namespace platform
