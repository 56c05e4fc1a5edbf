// Pixels: premultiplied RGBA, row after row.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// The side, in pixels, that every phone's GL can hold.
constexpr int LARGEST_TEXTURE = 4096;

struct Pixel {
  std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
  bool operator==(const Pixel&) const = default;
};

struct Region {
  int x = 0, y = 0, width = 0, height = 0;
};

class Image {
 public:
  Image(int width = 0, int height = 0, Pixel fill = {})
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

  /// Renders an SVG document to that size. Throws `std::invalid_argument` if the renderer refuses it.
  static Image fromSvg(std::string_view document, int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Pixel& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const Pixel& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  std::string_view bytes() const {
    return {reinterpret_cast<const char*>(pixels_.data()), pixels_.size() * sizeof(Pixel)};
  }

  /// The smallest region outside which everything is transparent.
  Region inkedRegion() const;
  Image cropped(Region region) const;
  /// Blends `image` over this one, with its top left corner at (x, y).
  void draw(const Image& image, int x, int y);

  /// The pixels stay premultiplied.
  std::string png() const;

 private:
  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

}  // namespace bake
