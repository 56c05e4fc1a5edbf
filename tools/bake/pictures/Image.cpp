/*
 * Renders SVG through librsvg and cairo into an array of premultiplied pixels, and crops, blends
 * and writes such arrays as PNG. The C objects are held by owned(), so an exception on the way
 * releases them.
 */
#include "bake/pictures/Image.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <librsvg/rsvg.h>
#include <png.h>

namespace bake {
namespace {

template <class T, class Release>
auto owned(T* pointer, Release release) {
  return std::unique_ptr<T, Release>(pointer, release);
}

// Takes over the error. The exception copies the message before the temporary owner frees it.
[[noreturn]] void fail(GError* error) { throw std::invalid_argument(owned(error, g_error_free)->message); }

}  // namespace

Image Image::fromSvg(std::string_view document, int width, int height) {
  GError* error = nullptr;
  const auto* data = reinterpret_cast<const guint8*>(document.data());
  const auto svg = owned(rsvg_handle_new_from_data(data, document.size(), &error), g_object_unref);
  if (!svg) fail(error);

  const auto surface =
      owned(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  if (!rsvg_handle_render_document(svg.get(), owned(cairo_create(surface.get()), cairo_destroy).get(),
                                   &viewport, &error)) {
    fail(error);
  }
  // Cairo requires this before the pixels are read directly.
  cairo_surface_flush(surface.get());

  Image image(width, height);
  const auto* words = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
  // Cairo keeps a pixel as one 32-bit word in the machine's byte order, with alpha on top, hence
  // shifts instead of bytes: 0x80402010 gives alpha 0x80, red 0x40, green 0x20 and blue 0x10. Rows
  // of this format have no padding, so one pass covers them.
  std::transform(words, words + image.pixels_.size(), image.pixels_.begin(), [](std::uint32_t argb) {
    const auto channel = [argb](int shift) { return static_cast<std::uint8_t>(argb >> shift); };
    return Pixel{channel(16), channel(8), channel(0), channel(24)};
  });
  return image;
}

Region Image::inkedRegion() const {
  // The bounds start inverted, and `right` and `bottom` are exclusive. A single inked pixel at (3,
  // 5) gives {3, 5, 1, 1}; with none, `right` stays 0 and the region is empty.
  int left = width_, right = 0, top = height_, bottom = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (at(x, y).alpha == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  return right > left ? Region{left, top, right - left, bottom - top} : Region{};
}

// The region must lie within the image, as nothing here clips it.
Image Image::cropped(Region region) const {
  Image image(region.width, region.height);
  for (int y = 0; y < region.height; ++y)
    std::copy_n(&at(region.x, region.y + y), region.width, &image.at(0, y));
  return image;
}

void Image::draw(const Image& image, int x, int y) {
  // Both loops are cut to the overlap, so the image may stick out on any side.
  for (int row = std::max(0, -y); row < std::min(image.height_, height_ - y); ++row) {
    for (int column = std::max(0, -x); column < std::min(image.width_, width_ - x); ++column) {
      const Pixel top = image.at(column, row);
      Pixel& below = at(x + column, y + row);
      for (const auto channel : {&Pixel::red, &Pixel::green, &Pixel::blue, &Pixel::alpha}) {
        // With premultiplied colours no channel exceeds its alpha, so the sum stays within 255:
        // 128 at alpha 128 over 255 gives 128 + 127 = 255.
        below.*channel = top.*channel + below.*channel * (255 - top.alpha) / 255;
      }
    }
  }
}

std::string Image::png() const {
  png_image header{.version = PNG_IMAGE_VERSION,
                   .width = static_cast<png_uint_32>(width_),
                   .height = static_cast<png_uint_32>(height_),
                   .format = PNG_FORMAT_RGBA,
                   .flags = PNG_IMAGE_FLAG_FAST};
  // Room for the worst case. The call below replaces `size` with the length written, to which the
  // string is then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
  std::string file(size, '\0');
  if (!png_image_write_to_memory(&header, file.data(), &size, false, pixels_.data(), 0, nullptr)) {
    throw std::runtime_error(header.message);
  }
  file.resize(size);
  return file;
}

}  // namespace bake
