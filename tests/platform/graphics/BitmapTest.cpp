#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <png.h>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/NoisyBitmap.h"

namespace platform {
namespace {

// A grey picture with alpha, which decodePng() widens to colour.
std::vector<std::byte> greyPng(int width, int height) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 2);
  for (std::size_t at = 0; at < pixels.size(); ++at) pixels[at] = static_cast<std::uint8_t>(at * 37 % 251);
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_GA};
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::vector<std::byte> file(size);
  EXPECT_TRUE(png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, nullptr));
  file.resize(size);
  return file;
}

// Read a few bytes at a time, a PNG comes out as decodePng() decodes it whole, and where that finds it
// faulty or of another size, it comes out as nothing. The game's own pictures are read as they come.
TEST(PngReadings, GiveWhatDecodingThePngWholeGives) {
  const std::vector<std::byte> png = encodePng(noisyBitmap(90, 70, 5));
  std::vector<std::byte> flipped = png;
  flipped[flipped.size() / 2] ^= std::byte{0x21};
  std::vector<std::byte> garbled = png;
  garbled[20] ^= std::byte{0x01};  // In the header.
  const struct {
    std::string name;
    std::vector<std::byte> file;
    int width = 90;
    int height = 70;
    bool readAsItComes = false;
  } cases[] = {
      {"whole", png, 90, 70, true},
      {"a byte changed among the pixels", flipped},
      {"a byte changed in the header", garbled},
      {"cut short", {png.begin(), png.end() - 24}},
      {"of another size", png, 70, 90},
      {"empty", {}},
      {"grey", greyPng(30, 20), 30, 20},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const std::optional<Bitmap> whole = decodePng(test.file, test.width, test.height);
    PngReading reading(test.file, test.width, test.height);
    if (test.readAsItComes) {
      EXPECT_FALSE(reading.advance(test.file.size() / 2));
    }
    int calls = 0;
    while (!reading.advance(7)) ++calls;
    EXPECT_TRUE(reading.advance(7));
    const std::optional<Bitmap> read = reading.take();
    ASSERT_EQ(read.has_value(), whole.has_value());
    if (test.readAsItComes) {
      ASSERT_TRUE(whole);
      EXPECT_GT(calls, 100);
    }
    if (read) {
      EXPECT_TRUE(read->pixels == whole->pixels);
    }
  }
}

// Filtered a few rows at a time, a picture comes out as it does filtered whole, brought down or up.
TEST(Resizings, GiveWhatResizingThePictureWholeGives) {
  const Bitmap picture = noisyBitmap(300, 280, 9);
  for (const auto& [width, height, rows] :
       {std::tuple{200, 190, 7}, {301, 281, 32}, {40, 1, 1}, {150, 140, 500}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height << " by " << rows);
    Resizing resizing(picture, width, height);
    while (!resizing.advance(rows)) {
    }
    EXPECT_TRUE(resizing.take().pixels == resized(picture, width, height).pixels);
  }
}

}  // namespace
}  // namespace platform
