#include "platform/graphics/Bitmap.h"

#include <algorithm>
#include <csetjmp>
#include <cstring>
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

// Read as it comes, a PNG's rows are handed over as they are stored. Those of a file whose rows decodePng()
// gives as they are, the pictures that the game bakes, are taken so a part at a time; another is decoded
// whole, as is one that this way finds faulty, so that its fault is found as decodePng() finds it.
struct PngReading::Reader {
  std::vector<std::byte> file;
  std::size_t fed = 0;
  png_structp png = nullptr;
  png_infop info = nullptr;
  Bitmap bitmap;
  int rows = 0;  // Handed over so far.
  bool ended = false;
  bool done = false;
  std::optional<Bitmap> result;

  ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
};

namespace {

// libpng's faults jump back to where the file was fed, with nothing said.
[[noreturn]] void stopReading(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void ignoreWarning(png_structp, png_const_charp) {}

void headerRead(png_structp png, png_infop info) {
  auto& reader = *static_cast<PngReading::Reader*>(png_get_progressive_ptr(png));
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  int depth = 0;
  int colours = 0;
  int interlace = 0;
  png_get_IHDR(png, info, &width, &height, &depth, &colours, &interlace, nullptr, nullptr);
  png_fixed_point gamma = 0;
  // decodePng() would bring a gamma other than sRGB's, 1/2.2 in a gAMA chunk, to it.
  constexpr png_fixed_point SRGB_GAMMA = 45455;
  const bool asStored = depth == 8 && colours == PNG_COLOR_TYPE_RGB_ALPHA &&
                        interlace == PNG_INTERLACE_NONE &&
                        (png_get_gAMA_fixed(png, info, &gamma) == 0 || gamma == SRGB_GAMMA);
  if (!asStored || std::cmp_not_equal(width, reader.bitmap.width) ||
      std::cmp_not_equal(height, reader.bitmap.height)) {
    png_error(png, "decoded whole");
  }
  png_read_update_info(png, info);
}

void rowRead(png_structp png, png_bytep row, png_uint_32 number, int) {
  auto& reader = *static_cast<PngReading::Reader*>(png_get_progressive_ptr(png));
  if (row == nullptr || std::cmp_greater_equal(number, reader.bitmap.height)) return;
  std::memcpy(&reader.bitmap.at(0, static_cast<int>(number)), row,
              static_cast<std::size_t>(reader.bitmap.width) * sizeof(Rgba));
  ++reader.rows;
}

void endRead(png_structp png, png_infop) {
  static_cast<PngReading::Reader*>(png_get_progressive_ptr(png))->ended = true;
}

// False where libpng found a fault. Nothing here has to be destroyed when libpng jumps back.
bool feed(PngReading::Reader& reader, std::size_t bytes) {
  if (setjmp(png_jmpbuf(reader.png))) return false;
  png_process_data(reader.png, reader.info, reinterpret_cast<png_bytep>(reader.file.data() + reader.fed),
                   bytes);
  return true;
}

}  // namespace

PngReading::PngReading(std::vector<std::byte> file, int width, int height)
    : reader_(std::make_unique<Reader>()) {
  reader_->file = std::move(file);
  reader_->bitmap = Bitmap(width, height);
  reader_->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, stopReading, ignoreWarning);
  if (reader_->png != nullptr) reader_->info = png_create_info_struct(reader_->png);
  if (reader_->info != nullptr)
    png_set_progressive_read_fn(reader_->png, reader_.get(), headerRead, rowRead, endRead);
}

PngReading::PngReading(PngReading&&) noexcept = default;
PngReading& PngReading::operator=(PngReading&&) noexcept = default;
PngReading::~PngReading() = default;

bool PngReading::advance(std::size_t bytes) {
  Reader& reader = *reader_;
  if (reader.done) return true;
  const std::size_t part = std::min(bytes, reader.file.size() - reader.fed);
  const bool read = reader.info != nullptr && (part == 0 || feed(reader, part));
  reader.fed += part;
  if (read && !reader.ended && reader.fed < reader.file.size()) return false;
  reader.done = true;
  if (read && reader.ended && reader.rows == reader.bitmap.height) {
    reader.result = std::move(reader.bitmap);
  } else {
    reader.result = decodePng(reader.file, reader.bitmap.width, reader.bitmap.height);
  }
  reader.file = {};
  reader.bitmap = {};
  png_destroy_read_struct(&reader.png, &reader.info, nullptr);
  return true;
}

std::optional<Bitmap> PngReading::take() { return std::move(reader_->result); }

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

namespace {

// Filters the rows from `top` to `bottom` of `result` from the whole of `source`, reading the rows around
// them as the whole picture would, so that bands filtered apart make the picture filtered whole.
bool filterRows(const Bitmap& source, Bitmap& result, int top, int bottom) {
  constexpr int CHANNELS = 4;
  constexpr int ALPHA = 3;
  const auto across = static_cast<float>(result.width) / static_cast<float>(source.width);
  const auto down = static_cast<float>(result.height) / static_cast<float>(source.height);
  // Premultiplied colour is filtered as it is, as the GPU filters it. Mitchell's filter keeps edges crisp.
  if (stbir_resize_subpixel(source.pixels.data(), source.width, source.height, 0, &result.at(0, top),
                            result.width, bottom - top, 0, STBIR_TYPE_UINT8, CHANNELS, ALPHA,
                            STBIR_FLAG_ALPHA_PREMULTIPLIED, STBIR_EDGE_CLAMP, STBIR_EDGE_CLAMP,
                            STBIR_FILTER_MITCHELL, STBIR_FILTER_MITCHELL, STBIR_COLORSPACE_LINEAR, nullptr,
                            across, down, 0, static_cast<float>(top)) == 0) {
    return false;
  }
  // The filter's small negative lobes may leave a colour brighter than its alpha allows.
  const auto first = result.pixels.begin() + static_cast<std::ptrdiff_t>(top) * result.width;
  const auto last = result.pixels.begin() + static_cast<std::ptrdiff_t>(bottom) * result.width;
  for (auto pixel = first; pixel != last; ++pixel) {
    pixel->red = std::min(pixel->red, pixel->alpha);
    pixel->green = std::min(pixel->green, pixel->alpha);
    pixel->blue = std::min(pixel->blue, pixel->alpha);
  }
  return true;
}

}  // namespace

Bitmap resized(const Bitmap& bitmap, int width, int height) {
  constexpr unsigned MAX_BANDS = 4;
  constexpr int MIN_BAND_ROWS = 128;
  Bitmap result(width, height);
  // A large background takes a tenth of a second on one core: bands of rows are filtered side by side. A
  // small picture is not worth a thread, and a machine without threads for the game filters it whole.
  const auto cores = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, MAX_BANDS));
  const int bands = hasWorkerThreads() ? std::clamp(height / MIN_BAND_ROWS, 1, cores) : 1;
  bool whole = true;
  if (bands == 1) {
    whole = filterRows(bitmap, result, 0, height);
  } else {
    std::vector<std::future<bool>> filtered;
    for (int band = 0; band < bands; ++band) {
      const int top = height * band / bands;
      const int bottom = height * (band + 1) / bands;
      if (top < bottom) {
        filtered.push_back(std::async(std::launch::async,
                                      [&, top, bottom] { return filterRows(bitmap, result, top, bottom); }));
      }
    }
    for (std::future<bool>& band : filtered) whole = band.get() && whole;
  }
  if (!whole) throw std::runtime_error("cannot resize a picture");
  return result;
}

Resizing::Resizing(Bitmap source, int width, int height)
    : source_(std::move(source)), result_(width, height) {}

bool Resizing::advance(int rows) {
  const int bottom = std::min(done_ + std::max(rows, 1), result_.height);
  if (done_ < bottom && !filterRows(source_, result_, done_, bottom)) {
    throw std::runtime_error("cannot resize a picture");
  }
  done_ = bottom;
  if (done_ < result_.height) return false;
  source_ = {};
  return true;
}

}  // namespace platform
