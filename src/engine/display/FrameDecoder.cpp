#include "engine/display/FrameDecoder.h"

#include <algorithm>
#include <cmath>
#include <optional>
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

double densityOf(const AtlasFrame& frame) { return frame.width / frame.place.width; }

// How many frames after `shown` a clip of `count` frames, playing on and starting again, shows `frame`.
int framesAhead(int frame, int shown, int count) { return ((frame - shown) % count + count) % count; }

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

struct Sizing {
  std::optional<std::pair<int, int>> shrunk;  // The size that the frame is brought down to, if it is.
  double enlarged;  // How many pixels of the window a pixel of the frame may cover across, at the most.
};

Sizing sizingOf(const AtlasFrame& frame, double wantedDensity) {
  const double density = densityOf(frame);
  if (wantedDensity > 0 && wantedDensity < MIN_SHRINK * density) {
    const double scale = std::max(wantedDensity / density, MIN_SCALE);
    return {std::pair{std::max(1, static_cast<int>(std::ceil(frame.width * scale))),
                      std::max(1, static_cast<int>(std::ceil(frame.height * scale)))},
            1};
  }
  return {std::nullopt, wantedDensity > 0 ? wantedDensity / density : 1};
}

// The frame's pixels, at the size that it is stored, as they go onto a page.
PreparedFrame framed(const Texture& texture, platform::Bitmap pixels, double enlarged, int pageSize) {
  // Clamped to its edges, a texture of its own needs no gutter.
  PreparedFrame prepared;
  prepared.framed = std::max(pixels.width, pixels.height) + 2 * GUTTER <= pageSize;
  prepared.pixels =
      prepared.framed ? withGutter(pixels, reachedSides(texture.clip(), texture.frame())) : std::move(pixels);
  prepared.pieces = piecesOf(prepared.pixels, prepared.framed ? GUTTER : 0, enlarged);
  return prepared;
}

}  // namespace

FrameLook lookOf(const Texture& texture) {
  const AtlasFrame& frame = texture.frame();
  const Sides sides = reachedSides(texture.clip(), frame);
  return {frame.offset, densityOf(frame),
          static_cast<std::uint8_t>(sides.left | sides.top << 1 | sides.right << 2 | sides.bottom << 3)};
}

PreparedFrame prepareFrame(const Texture& texture, double wantedDensity, int pageSize) {
  const AtlasFrame& frame = texture.frame();
  platform::Bitmap pixels = texture.sheet()->loadFrame(frame);
  const Sizing sizing = sizingOf(frame, wantedDensity);
  if (sizing.shrunk) pixels = platform::resized(pixels, sizing.shrunk->first, sizing.shrunk->second);
  return framed(texture, std::move(pixels), sizing.enlarged, pageSize);
}

FrameDecoder::FrameDecoder(bool onThread) : onThread_(onThread) {}

FrameDecoder::~FrameDecoder() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void FrameDecoder::request(const Texture& texture, double wantedDensity, int pageSize, int shownFrame) {
  const std::scoped_lock lock(mutex_);
  const AtlasFrame& frame = texture.frame();
  const std::size_t bytes = static_cast<std::size_t>(frame.width + 2 * GUTTER) * (frame.height + 2 * GUTTER) *
                            sizeof(platform::Rgba);
  const Request request{texture.sheet(),
                        &texture.clip(),
                        texture.frameIndex(),
                        wantedDensity,
                        pageSize,
                        round_,
                        bytes,
                        framesAhead(texture.frameIndex(), shownFrame, texture.frameCount())};
  if (awaited(request)) return;
  asked_.push_back(request);
  if (!onThread_) return;
  if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  wake_.notify_one();
}

void FrameDecoder::aim(const Texture& texture) {
  const std::scoped_lock lock(mutex_);
  const std::weak_ptr<const AtlasSheet> sheet = texture.sheet();
  for (Request& request : asked_) {
    if (request.clip == &texture.clip() && !request.sheet.owner_before(sheet) &&
        !sheet.owner_before(request.sheet)) {
      request.ahead = framesAhead(request.frame, texture.frameIndex(), texture.frameCount());
    }
  }
}

bool FrameDecoder::awaited(const Request& request) const {
  // The same frame of the same atlas, not one that took the address of another let go.
  const auto same = [&request](const std::weak_ptr<const AtlasSheet>& sheet, const Clip* clip, int frame) {
    return clip == request.clip && frame == request.frame && !sheet.owner_before(request.sheet) &&
           !request.sheet.owner_before(sheet);
  };
  const auto asked = [&](const Request& other) {
    return same(other.sheet, other.clip, other.frame) && other.wantedDensity == request.wantedDensity &&
           other.pageSize == request.pageSize && other.round == request.round;
  };
  const auto decoded = [&](const Ready& ready) { return same(ready.sheet, ready.clip, ready.frame); };
  return std::any_of(asked_.begin(), asked_.end(), asked) || (decoding_ && asked(inHand_)) ||
         std::any_of(ready_.begin(), ready_.end(), decoded);
}

void FrameDecoder::decodeUntil(Clock::time_point deadline, std::size_t most) {
  if (onThread_) return;
  std::unique_lock lock(mutex_);
  for (std::size_t decoded = 0; decoded < most && (slices_ || mayDecode()) && Clock::now() < deadline;) {
    if (slices_ || beginSlices()) {
      if (decodeSlices(deadline)) ++decoded;
    } else {
      decodeNext(lock);
      ++decoded;
    }
  }
}

bool FrameDecoder::partDecoded() const {
  const std::scoped_lock lock(mutex_);
  return slices_.has_value();
}

bool FrameDecoder::beginSlices() {
  const auto chosen = next();
  const std::shared_ptr<const AtlasSheet> sheet = chosen->sheet.lock();
  if (!sheet || !sheet->startFrame) return false;
  inHand_ = *chosen;
  asked_.erase(chosen);
  decoding_ = true;
  slices_.emplace();
  try {
    slices_->reading.emplace(sheet->startFrame(inHand_.clip->frames[inHand_.frame]));
  } catch (const std::exception&) {
    // As where it is decoded whole.
    endSlices();
  }
  return true;
}

bool FrameDecoder::decodeSlices(Clock::time_point deadline) {
  // Of a part of the file, the time to read it on a phone is some tenths of a millisecond; of a band of rows,
  // the time to filter them, as rows around them are read again for each band.
  constexpr std::size_t PNG_PART = 8 * 1024;
  constexpr int RESIZED_ROWS = 32;
  const std::shared_ptr<const AtlasSheet> sheet = inHand_.sheet.lock();
  if (!slices_ || !sheet || inHand_.round != round_) {
    endSlices();
    return true;
  }
  const Texture texture{sheet, *inHand_.clip, inHand_.frame};
  const Sizing sizing = sizingOf(texture.frame(), inHand_.wantedDensity);
  try {
    while (slices_->reading) {
      if (slices_->reading->advance(PNG_PART)) {
        std::optional<platform::Bitmap> pixels = slices_->reading->take();
        slices_->reading.reset();
        // Drawn, the frame is decoded again, and its fault is told then.
        if (!pixels) {
          endSlices();
          return true;
        }
        if (sizing.shrunk) {
          slices_->resizing.emplace(std::move(*pixels), sizing.shrunk->first, sizing.shrunk->second);
        } else {
          slices_->pixels = std::move(*pixels);
        }
      }
      if (Clock::now() >= deadline) return false;
    }
    while (slices_->resizing) {
      if (slices_->resizing->advance(RESIZED_ROWS)) {
        slices_->pixels = slices_->resizing->take();
        slices_->resizing.reset();
      }
      if (Clock::now() >= deadline) return false;
    }
    PreparedFrame prepared = framed(texture, std::move(slices_->pixels), sizing.enlarged, inHand_.pageSize);
    readyBytes_ += prepared.pixels.pixels.size() * sizeof(platform::Rgba);
    ready_.push_back({inHand_.sheet, inHand_.clip, inHand_.frame, std::move(prepared)});
  } catch (const std::exception&) {
    // As where it is decoded whole.
  }
  endSlices();
  return true;
}

void FrameDecoder::endSlices() {
  slices_.reset();
  decoding_ = false;
}

std::vector<FrameDecoder::Ready> FrameDecoder::take(std::size_t most, std::size_t mostBytes) {
  std::vector<Ready> taken;
  {
    const std::scoped_lock lock(mutex_);
    std::size_t bytes = 0;
    while (!ready_.empty() && taken.size() < most && bytes < mostBytes) {
      const std::size_t frameBytes = ready_.front().prepared.pixels.pixels.size() * sizeof(platform::Rgba);
      readyBytes_ -= frameBytes;
      bytes += frameBytes;
      taken.push_back(std::move(ready_.front()));
      ready_.pop_front();
    }
  }
  wake_.notify_one();
  return taken;
}

std::optional<PreparedFrame> FrameDecoder::take(const Texture& texture) {
  std::optional<PreparedFrame> taken;
  {
    const std::scoped_lock lock(mutex_);
    const std::weak_ptr<const AtlasSheet> sheet = texture.sheet();
    const auto found = std::find_if(ready_.begin(), ready_.end(), [&](const Ready& ready) {
      return ready.clip == &texture.clip() && ready.frame == texture.frameIndex() &&
             !ready.sheet.owner_before(sheet) && !sheet.owner_before(ready.sheet);
    });
    if (found == ready_.end()) return std::nullopt;
    readyBytes_ -= found->prepared.pixels.pixels.size() * sizeof(platform::Rgba);
    taken = std::move(found->prepared);
    ready_.erase(found);
  }
  wake_.notify_one();
  return taken;
}

void FrameDecoder::cancel() {
  {
    const std::scoped_lock lock(mutex_);
    asked_.clear();
    ready_.clear();
    readyBytes_ = 0;
    ++round_;
    if (slices_) endSlices();
  }
  wake_.notify_one();
}

void FrameDecoder::setRoom(std::size_t bytes) {
  {
    const std::scoped_lock lock(mutex_);
    room_ = bytes;
  }
  wake_.notify_one();
}

std::size_t FrameDecoder::readyBytes() const {
  const std::scoped_lock lock(mutex_);
  return readyBytes_;
}

std::optional<std::size_t> FrameDecoder::nextBytes() const {
  const std::scoped_lock lock(mutex_);
  if (!mayDecode()) return std::nullopt;
  return next()->bytes;
}

std::optional<std::size_t> FrameDecoder::nextReadyBytes() const {
  const std::scoped_lock lock(mutex_);
  if (ready_.empty()) return std::nullopt;
  return ready_.front().prepared.pixels.pixels.size() * sizeof(platform::Rgba);
}

bool FrameDecoder::busy() const {
  const std::scoped_lock lock(mutex_);
  return decoding_ || !asked_.empty() || !ready_.empty();
}

bool FrameDecoder::working() const {
  const std::scoped_lock lock(mutex_);
  return decoding_ || mayDecode();
}

void FrameDecoder::decodeNext(std::unique_lock<std::mutex>& lock) {
  const auto chosen = next();
  const Request request = *chosen;
  asked_.erase(chosen);
  const std::shared_ptr<const AtlasSheet> sheet = request.sheet.lock();
  if (!sheet) return;
  decoding_ = true;
  inHand_ = request;
  lock.unlock();
  std::optional<PreparedFrame> prepared;
  try {
    prepared = prepareFrame({sheet, *request.clip, request.frame}, request.wantedDensity, request.pageSize);
  } catch (const std::exception&) {
    // Drawn, the frame is decoded again, and its fault is told then.
  }
  lock.lock();
  decoding_ = false;
  if (prepared && request.round == round_) {
    readyBytes_ += prepared->pixels.pixels.size() * sizeof(platform::Rgba);
    ready_.push_back({request.sheet, request.clip, request.frame, std::move(*prepared)});
  }
}

void FrameDecoder::run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || mayDecode(); });
    if (stopping_) return;
    decodeNext(lock);
  }
}

}  // namespace engine
