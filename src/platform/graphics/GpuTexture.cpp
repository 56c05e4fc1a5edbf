#include "platform/graphics/GpuTexture.h"

#include <stdexcept>
#include <string_view>

#include <GLES2/gl2.h>
#include <fmt/format.h>

namespace platform {
namespace {

bool anySizeHasMipmaps() {
  const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return extensions && std::string_view(extensions).find("GL_OES_texture_npot") != std::string_view::npos;
}

}  // namespace

GpuTexture::GpuTexture(const Bitmap& bitmap, Mipmaps mipmaps)
    : width_(bitmap.width),
      height_(bitmap.height),
      hasMipmaps_(mipmaps == Mipmaps::yes && anySizeHasMipmaps()) {
  glGetError();  // Forgets an error that is not ours.
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The filter tells the driver whether to set room aside for mipmaps.
  bind(Sampling::mipmapped);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.pixels.data());
  if (hasMipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
  if (glGetError() != GL_NO_ERROR) {
    glDeleteTextures(1, &id_);
    throw std::runtime_error(fmt::format("the GPU cannot hold a texture of {} x {}", width_, height_));
  }
}

GpuTexture::~GpuTexture() { glDeleteTextures(1, &id_); }

void GpuTexture::write(int x, int y, const Bitmap& bitmap) {
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.pixels.data());
}

void GpuTexture::bind(Sampling sampling) const {
  const GLint filter = sampling == Sampling::nearest ? GL_NEAREST : GL_LINEAR;
  const bool mipmapped = sampling == Sampling::mipmapped && hasMipmaps_;
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter);
}

}  // namespace platform
