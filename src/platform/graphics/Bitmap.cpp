#include "platform/graphics/Bitmap.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <png.h>
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb/stb_image_resize.h>

namespace platform {

static_assert(sizeof(Rgba) == 4);

std::optional<Bitmap> decodePng(std::span<const std::byte> file, int width, int height) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return std::nullopt;
  if (std::cmp_not_equal(image.width, width) || std::cmp_not_equal(image.height, height)) {
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(width, height);
  if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
  return bitmap;
}

std::vector<std::byte> encodePng(const Bitmap& bitmap) {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.width),
                  .height = static_cast<png_uint_32>(bitmap.height),
                  .format = PNG_FORMAT_RGBA};
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::vector<std::byte> file(size);
  if (!png_image_write_to_memory(&image, file.data(), &size, 0, bitmap.pixels.data(), 0, nullptr)) {
    throw std::runtime_error(std::string("cannot encode a picture: ") + image.message);
  }
  file.resize(size);
  return file;
}

Bitmap resized(const Bitmap& bitmap, int width, int height) {
  constexpr int CHANNELS = 4;
  constexpr int ALPHA = 3;
  Bitmap result(width, height);
  // Premultiplied colour is filtered as it is, as the GPU filters it. Mitchell's filter keeps edges crisp.
  if (!stbir_resize_uint8_generic(&bitmap.pixels.data()->red, bitmap.width, bitmap.height, 0,
                                  &result.pixels.data()->red, width, height, 0, CHANNELS, ALPHA,
                                  STBIR_FLAG_ALPHA_PREMULTIPLIED, STBIR_EDGE_CLAMP, STBIR_FILTER_MITCHELL,
                                  STBIR_COLORSPACE_LINEAR, nullptr)) {
    throw std::runtime_error("cannot resize a picture");
  }
  // The filter's small negative lobes may leave a colour brighter than its alpha allows.
  for (Rgba& pixel : result.pixels) {
    pixel.red = std::min(pixel.red, pixel.alpha);
    pixel.green = std::min(pixel.green, pixel.alpha);
    pixel.blue = std::min(pixel.blue, pixel.alpha);
  }
  return result;
}

}  // namespace platform
