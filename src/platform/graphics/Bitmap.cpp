#include "platform/graphics/Bitmap.h"

#include <algorithm>
#include <future>
#include <stdexcept>
#include <thread>
#include <utility>

#include <png.h>

#include "platform/Threads.h"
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
  constexpr unsigned MAX_BANDS = 4;
  constexpr int MIN_BAND_ROWS = 128;
  Bitmap result(width, height);
  const auto across = static_cast<float>(width) / static_cast<float>(bitmap.width);
  const auto down = static_cast<float>(height) / static_cast<float>(bitmap.height);
  // Premultiplied colour is filtered as it is, as the GPU filters it. Mitchell's filter keeps edges crisp.
  const auto filterRows = [&](int top, int bottom) {
    return stbir_resize_subpixel(bitmap.pixels.data(), bitmap.width, bitmap.height, 0, &result.at(0, top),
                                 width, bottom - top, 0, STBIR_TYPE_UINT8, CHANNELS, ALPHA,
                                 STBIR_FLAG_ALPHA_PREMULTIPLIED, STBIR_EDGE_CLAMP, STBIR_EDGE_CLAMP,
                                 STBIR_FILTER_MITCHELL, STBIR_FILTER_MITCHELL, STBIR_COLORSPACE_LINEAR,
                                 nullptr, across, down, 0, static_cast<float>(top)) != 0;
  };
  // A large background takes a tenth of a second on one core: bands of rows are filtered side by side, each
  // reading the rows around it as the whole picture would. A small picture is not worth a thread, and a
  // machine without threads for the game filters it whole.
  const auto cores = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, MAX_BANDS));
  const int bands = hasWorkerThreads() ? std::clamp(height / MIN_BAND_ROWS, 1, cores) : 1;
  bool whole = true;
  if (bands == 1) {
    whole = filterRows(0, height);
  } else {
    std::vector<std::future<bool>> filtered;
    for (int band = 0; band < bands; ++band) {
      const int top = height * band / bands;
      const int bottom = height * (band + 1) / bands;
      if (top < bottom) filtered.push_back(std::async(std::launch::async, filterRows, top, bottom));
    }
    for (std::future<bool>& band : filtered) whole = band.get() && whole;
  }
  if (!whole) throw std::runtime_error("cannot resize a picture");
  // The filter's small negative lobes may leave a colour brighter than its alpha allows.
  for (Rgba& pixel : result.pixels) {
    pixel.red = std::min(pixel.red, pixel.alpha);
    pixel.green = std::min(pixel.green, pixel.alpha);
    pixel.blue = std::min(pixel.blue, pixel.alpha);
  }
  return result;
}

}  // namespace platform
