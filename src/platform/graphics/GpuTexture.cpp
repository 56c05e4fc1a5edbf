#include "platform/graphics/GpuTexture.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <fmt/format.h>

namespace platform {
namespace {

// Where the GPU takes its textures with blue first, as the window's pixels lie, a software rasteriser can
// copy and blend them without shading each pixel.
bool takesBlueFirst() {
  static const bool blueFirst = [] {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions &&
           std::string_view(extensions).find("GL_EXT_texture_format_BGRA8888") != std::string_view::npos;
  }();
  return blueFirst;
}

GLenum layout() { return takesBlueFirst() ? GL_BGRA_EXT : GL_RGBA; }

// The pixels in the order that the texture takes, where it differs, in one pass that the compiler vectorises.
static_assert(std::endian::native == std::endian::little);
class Texels {
 public:
  Texels(const Rgba* pixels, std::size_t count) : pixels_(pixels) {
    if (!takesBlueFirst() || !pixels) return;
    // Left unset: every word is written below.
    swapped_.reset(new std::uint32_t[count]);  // NOLINT(cppcoreguidelines-owning-memory)
    for (std::size_t index = 0; index < count; ++index) {
      // Red and blue trade places: the first and third bytes, at the low end of a little-endian word. The
      // pixel is copied into the word, which a pointer of another type may not read.
      std::uint32_t word = 0;
      std::memcpy(&word, &pixels[index], sizeof word);
      const std::uint32_t ends = ((word & 0x00FF0000U) >> 16) | ((word & 0x000000FFU) << 16);
      swapped_[index] = (word & 0xFF00FF00U) | ends;
    }
  }

  [[nodiscard]] const void* data() const {
    return swapped_ ? swapped_.get() : static_cast<const void*>(pixels_);
  }

 private:
  const Rgba* pixels_;
  std::unique_ptr<std::uint32_t[]> swapped_;
};

}  // namespace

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
  const Texels texels(static_cast<const Rgba*>(pixels), std::size_t(width) * std::size_t(height));
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(layout()), width_, height_, 0, layout(), GL_UNSIGNED_BYTE,
               texels.data());
  if (glGetError() != GL_NO_ERROR) {
    glDeleteTextures(1, &id_);
    throw std::runtime_error(fmt::format("the GPU cannot hold a texture of {} x {}", width_, height_));
  }
}

GpuTexture::~GpuTexture() { glDeleteTextures(1, &id_); }

bool GpuTexture::bluesFirst() { return takesBlueFirst(); }

int GpuTexture::largestSize() {
  GLint size = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
  return size;
}

void GpuTexture::write(int x, int y, const Bitmap& bitmap) {
  glBindTexture(GL_TEXTURE_2D, id_);
  const Texels texels(bitmap.pixels.data(), bitmap.pixels.size());
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, layout(), GL_UNSIGNED_BYTE,
                  texels.data());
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
