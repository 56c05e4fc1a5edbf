#include "engine/display/FrameDecoder.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// The gutter is transparent, or the edge repeated where the frame reaches the side of its box, so that
// tiles, stretched bars and backgrounds drawn without blending show no seam or dark rim.
constexpr int GUTTER = FRAME_GUTTER;
// A frame is stored smaller only where that saves this much of its width or more.
constexpr double MIN_SHRINK = 0.95;
// Nor to less than this share of its width: a frame baked finer than its atlas's others is one that the game
// enlarges, beyond what the camera does.
constexpr double MIN_SCALE = 0.5;
constexpr double EDGE = 1e-6;

struct Sides {
  bool left, top, right, bottom;
};

// The sides of the frame that reach its box.
Sides reachedSides(const Clip& clip, const AtlasFrame& frame) {
  const Rect& place = frame.place;
  const double slack = EDGE * std::max(clip.width, clip.height);
  return {place.x <= slack, place.y <= slack, place.right() >= clip.width - slack,
          place.bottom() >= clip.height - slack};
}

platform::Bitmap withGutter(const platform::Bitmap& pixels, Sides repeated) {
  platform::Bitmap framed(pixels.width + 2 * GUTTER, pixels.height + 2 * GUTTER);
  const auto inside = [](int at, int size, bool before, bool after) {
    return (at >= 0 || before) && (at < size || after);
  };
  for (int y = 0; y < framed.height; ++y) {
    const int row = y - GUTTER;
    if (!inside(row, pixels.height, repeated.top, repeated.bottom)) continue;
    for (int x = 0; x < framed.width; ++x) {
      const int column = x - GUTTER;
      if (!inside(column, pixels.width, repeated.left, repeated.right)) continue;
      framed.at(x, y) =
          pixels.at(std::clamp(column, 0, pixels.width - 1), std::clamp(row, 0, pixels.height - 1));
    }
  }
  return framed;
}

}  // namespace

PreparedFrame prepareFrame(const Texture& texture, double wantedDensity, int pageSize) {
  const AtlasFrame& frame = texture.frame();
  platform::Bitmap pixels = texture.sheet()->loadFrame(frame);
  const double density = frame.width / frame.place.width;
  if (wantedDensity > 0 && wantedDensity < MIN_SHRINK * density) {
    const double scale = std::max(wantedDensity / density, MIN_SCALE);
    pixels = platform::resized(pixels, std::max(1, static_cast<int>(std::ceil(frame.width * scale))),
                               std::max(1, static_cast<int>(std::ceil(frame.height * scale))));
  }
  // Clamped to its edges, a texture of its own needs no gutter.
  if (std::max(pixels.width, pixels.height) + 2 * GUTTER > pageSize) return {std::move(pixels), false};
  return {withGutter(pixels, reachedSides(texture.clip(), frame)), true};
}

void FrameDecoder::request(const Texture& texture, double wantedDensity, int pageSize) {
  const std::scoped_lock lock(mutex_);
  asked_.push_back({texture.sheet(), &texture.clip(), texture.frameIndex(), wantedDensity, pageSize, round_});
  if (!thread_.joinable()) {
    thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
  }
  wake_.notify_one();
}

std::vector<FrameDecoder::Ready> FrameDecoder::take(std::size_t most) {
  const std::scoped_lock lock(mutex_);
  std::vector<Ready> taken;
  while (!ready_.empty() && taken.size() < most) {
    taken.push_back(std::move(ready_.front()));
    ready_.pop_front();
  }
  return taken;
}

void FrameDecoder::cancel() {
  const std::scoped_lock lock(mutex_);
  asked_.clear();
  ready_.clear();
  ++round_;
}

void FrameDecoder::run(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [this] { return !asked_.empty(); })) {
    const Request request = asked_.front();
    asked_.pop_front();
    const std::shared_ptr<const AtlasSheet> sheet = request.sheet.lock();
    if (!sheet) continue;
    lock.unlock();
    std::optional<PreparedFrame> prepared;
    try {
      prepared = prepareFrame({sheet, *request.clip, request.frame}, request.wantedDensity, request.pageSize);
    } catch (const std::exception&) {
      // Drawn, the frame is decoded again, and its fault is told then.
    }
    lock.lock();
    if (prepared && request.round == round_) {
      ready_.push_back({request.sheet, request.clip, request.frame, std::move(*prepared)});
    }
  }
}

}  // namespace engine
