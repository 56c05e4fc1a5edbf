#include "engine/display/FrameCache.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "engine/assets/AssetError.h"

namespace engine {
namespace {

constexpr int LARGEST_PAGE = 4096;
// Screens enlarge their world by up to this much with their camera: a level fits its arena to the window.
constexpr double LARGEST_ZOOM = 4.0 / 3;
// Pages hold frames of atlases let go until this share of them is of atlases still held.
constexpr double LEAST_FULLNESS = 0.5;
// Frames decoded ahead that are put on the pages in one frame, at most, and their pixels. Each is a copy into
// a page: a large background takes a third of a millisecond.
constexpr std::size_t MOST_READY = 32;
constexpr std::size_t MOST_READY_BYTES = std::size_t{8} << 20;
// Of the budget, the most that frames decoded ahead may fill while they wait to be stored.
constexpr std::size_t WAITING_SHARE = 9;
// Of that, the most that those that found no room may keep, which leaves the rest to the decoder.
constexpr std::size_t LEFT_OUT_SHARE = 2;

std::size_t bytesOf(int width, int height) {
  return static_cast<std::size_t>(width) * height * sizeof(platform::Rgba);
}

}  // namespace

FrameCache::FrameCache(int pageSize, std::size_t budget, bool decodeOnThread)
    : pageSize_(pageSize > 0 ? pageSize : std::min(LARGEST_PAGE, platform::GpuTexture::largestSize())),
      pageBytes_(bytesOf(pageSize_, pageSize_)),
      budget_(budget),
      decoder_(decodeOnThread) {
  decoder_.setRoom(budget_ / WAITING_SHARE);
}

const FrameCache::Stored& FrameCache::get(const Texture& texture) {
  static const Stored BLANK;
  const AtlasFrame& frame = texture.frame();
  if (frame.width == 0) return BLANK;
  Sheet& sheet = sheetOf(texture.sheet());
  const auto [entry, isNew] = sheet.frames.try_emplace(lookOf(texture));
  if (isNew) {
    try {
      std::optional<PreparedFrame> prepared = takeWaiting(sheet, entry->first);
      // Decoded ahead, it may not have been stored yet.
      if (!prepared) prepared = decoder_.take(texture);
      if (!prepared) {
        ++decodedWhenDrawn_;
        prepared = prepareFrame(texture, wantedDensity(), pageSize_);
      }
      entry->second = *store(sheet, texture, *prepared, true);
    } catch (const AssetError&) {
      sheet.frames.erase(entry);
      throw;
    } catch (const std::runtime_error& error) {
      sheet.frames.erase(entry);
      throw AssetError(texture.sheet()->pack, error.what());
    }
  }
  // Even a frame stored before: equal frames share their bytes, and the clip's first may be another's.
  askAhead(sheet, texture);
  return entry->second;
}

FrameCache::Sheet& FrameCache::sheetOf(const std::shared_ptr<const AtlasSheet>& sheet) {
  // An atlas let go in this frame may have left its address to another. Its frames stay till the next
  // frame, as the answers of `get` that are still held lie among them, and a move keeps them in place.
  static_assert(std::is_nothrow_move_constructible_v<Sheet>);
  for (Sheet& known : sheets_) {
    if (known.address == sheet.get() && !known.sheet.expired()) return known;
  }
  return sheets_.emplace_back(Sheet{sheet.get(), sheet, {}});
}

void FrameCache::prepare(const Texture& texture) {
  // A picture that was missing is drawn as nothing, and so is asked as nothing.
  if (!texture || texture.frame().width == 0) return;
  Sheet& sheet = sheetOf(texture.sheet());
  const FrameLook look = lookOf(texture);
  // One that waits for room is decoded already.
  if (!sheet.frames.contains(look) && !sheet.waiting.contains(look) && sheet.prepared.insert(look).second) {
    decoder_.request(texture, wantedDensity(), pageSize_);
  }
}

void FrameCache::prepareClip(const Texture& texture) {
  if (texture.frameCount() < 2) return;
  Sheet& sheet = sheetOf(texture.sheet());
  // Asked before, it may have come to another frame: those of it still asked are decoded from this one.
  if (sheet.askedAhead.contains(&texture.clip())) return decoder_.aim(texture);
  askAhead(sheet, texture);
}

void FrameCache::decodeUntil(FrameDecoder::Clock::time_point deadline) {
  // Where the time did not cover all that the thread had decoded, the frame stores the rest, as a slow
  // machine's frames, which leave none, store all: else frames decoded ahead and not yet drawn would keep
  // the decoder's room.
  lent_ = storeUntil(deadline);
  if (decoder_.onThread()) return;
  // A frame at a time, each stored as soon as it is decoded, and begun only where the time left covers what
  // decoding and storing it is expected to take. One left part decoded goes on in the next time given, and
  // what it takes in all is what it is timed at.
  while (true) {
    const auto start = FrameDecoder::Clock::now();
    if (!decoder_.partDecoded()) {
      const std::optional<std::size_t> bytes = decoder_.nextBytes();
      if (!bytes || deadline - start < pace_.needed(*bytes)) return;
      inHandBytes_ = *bytes;
      inHandTook_ = {};
    }
    decoder_.decodeUntil(deadline, 1);
    if (decoder_.partDecoded()) {
      inHandTook_ += FrameDecoder::Clock::now() - start;
      return;
    }
    if (decoder_.readyBytes() == 0) return;
    storeReady();
    pace_.record(inHandBytes_, inHandTook_ + (FrameDecoder::Clock::now() - start));
  }
}

void FrameCache::makePage() {
  if (pages_.empty()) makeSparePage();
}

void FrameCache::makeSparePage() {
  if (sparePage_ || textureBytes_ + pageBytes_ > textureBudget()) return;
  sparePage_ = std::make_unique<platform::GpuTexture>(pageSize_, pageSize_);
  textureBytes_ += pageBytes_;
  // A browser clears a texture when it is first written or drawn from, not when it is made: a pixel is
  // written now, and the renderer draws from the page once (Renderer::preparePage).
  sparePage_->write(0, 0, platform::Bitmap(1, 1));
}

double FrameCache::wantedDensity() const { return pixelsPerUnit_ * LARGEST_ZOOM; }

// An animation that has begun will soon show its other frames: they are decoded on the side meanwhile, those
// that follow the one it shows first.
void FrameCache::askAhead(Sheet& sheet, const Texture& texture) {
  if (texture.frameCount() < 2 || !sheet.askedAhead.insert(&texture.clip()).second) return;
  for (int frame = 0; frame < texture.frameCount(); ++frame) {
    const Texture other = texture.withFrame(frame);
    const FrameLook look = lookOf(other);
    if (other.frame().width > 0 && !sheet.frames.contains(look) && !sheet.prepared.contains(look) &&
        !sheet.waiting.contains(look)) {
      decoder_.request(other, wantedDensity(), pageSize_, texture.frameIndex());
    }
  }
}

// A frame that is to be drawn is stored whatever the budget says; one decoded ahead only where there is room.
std::optional<FrameCache::Stored> FrameCache::store(Sheet& sheet, const Texture& texture,
                                                    const PreparedFrame& prepared, bool drawn) {
  const AtlasFrame& frame = texture.frame();
  const platform::Bitmap& pixels = prepared.pixels;
  const int gutter = prepared.framed ? FRAME_GUTTER : 0;
  const int width = pixels.width - 2 * gutter;
  const int height = pixels.height - 2 * gutter;
  const auto mayTake = [&](std::size_t bytes) {
    return drawn || textureBytes_ + bytes + pageBytes_ <= textureBudget();
  };
  Stored stored;
  stbrp_rect place{.w = pixels.width, .h = pixels.height};  // A texture of its own has the pixels at 0, 0.
  if (!prepared.framed) {
    const std::size_t bytes = bytesOf(pixels.width, pixels.height);
    if (!mayTake(bytes)) return std::nullopt;
    stored.page = ownTextures_.emplace_back(std::make_unique<platform::GpuTexture>(pixels)).get();
    textureBytes_ += bytes;
  } else {
    // Only the last page takes new frames: the earlier ones had no room for one.
    if (pages_.empty() || !stbrp_pack_rects(&pages_.back()->packer, &place, 1)) {
      if (!mayTake(sparePage_ ? 0 : pageBytes_)) return std::nullopt;
      addPage();
      stbrp_pack_rects(&pages_.back()->packer, &place, 1);
    }
    stored.page = pages_.back()->texture.get();
    pages_.back()->texture->write(place.x, place.y, pixels);
  }
  overBudget_ = overBudget_ || textureBytes_ > textureBudget();
  reduced_ = reduced_ || width < frame.width;
  stored.source = Rect{static_cast<double>(place.x + gutter), static_cast<double>(place.y + gutter),
                       static_cast<double>(width), static_cast<double>(height)};
  stored.pieces = prepared.pieces;
  const double area = static_cast<double>(width + 2 * FRAME_GUTTER) * (height + 2 * FRAME_GUTTER);
  sheet.area += area;
  usedArea_ += area;
  return stored;
}

std::size_t FrameCache::textureBudget() const { return budget_ - budget_ / WAITING_SHARE; }

void FrameCache::storeReady() {
  if (pageAdded_) storeWaiting();
  storeTaken(decoder_.take(MOST_READY, MOST_READY_BYTES));
}

bool FrameCache::storeUntil(FrameDecoder::Clock::time_point deadline) {
  using Clock = FrameDecoder::Clock;
  const auto stored = [&](std::size_t bytes, const auto& store) {
    const Clock::time_point start = Clock::now();
    if (deadline - start < storePace_.needed(bytes)) return false;
    store();
    storePace_.record(bytes, Clock::now() - start);
    return true;
  };
  // Those that wait go first: the frames decoded since would otherwise take their room.
  if (pageAdded_ && !stored(waitingBytes_, [this] { storeWaiting(); })) return false;
  while (const std::optional<std::size_t> bytes = decoder_.nextReadyBytes()) {
    if (!stored(*bytes, [this] { storeTaken(decoder_.take(1)); })) return false;
  }
  return true;
}

void FrameCache::storeTaken(std::vector<FrameDecoder::Ready> taken) {
  for (FrameDecoder::Ready& ready : taken) {
    const std::shared_ptr<const AtlasSheet> held = ready.sheet.lock();
    if (!held) continue;
    const Texture texture(held, *ready.clip, ready.frame);
    Sheet& sheet = sheetOf(held);
    // Of another clip that shares its bytes, it may wait already.
    if (sheet.waiting.contains(lookOf(texture))) continue;
    const auto [entry, isNew] = sheet.frames.try_emplace(lookOf(texture));
    if (!isNew) continue;  // It was drawn before it was ready.
    std::optional<Stored> stored;
    try {
      stored = store(sheet, texture, ready.prepared, false);
    } catch (const std::runtime_error&) {
      // Drawn, it is stored again, and the GPU's fault is told then.
    }
    if (stored) {
      entry->second = *stored;
      continue;
    }
    sheet.frames.erase(entry);
    if (!keepWaiting(sheet, lookOf(texture), ready)) {
      // There is no room for it until it is drawn, or until it is asked for again.
      sheet.prepared.erase(lookOf(texture));
      sheet.leftOut.insert(ready.clip);
    }
  }
}

bool FrameCache::keepWaiting(Sheet& sheet, FrameLook look, FrameDecoder::Ready& ready) {
  if (sheet.waiting.contains(look)) return true;
  const std::size_t bytes = ready.prepared.pixels.pixels.size() * sizeof(platform::Rgba);
  if (waitingBytes_ + bytes > budget_ / WAITING_SHARE / LEFT_OUT_SHARE) return false;
  sheet.waiting.emplace(look, Waiting{ready.clip, ready.frame, std::move(ready.prepared)});
  countWaiting();
  return true;
}

std::optional<PreparedFrame> FrameCache::takeWaiting(Sheet& sheet, FrameLook look) {
  const auto found = sheet.waiting.find(look);
  if (found == sheet.waiting.end()) return std::nullopt;
  PreparedFrame prepared = std::move(found->second.prepared);
  sheet.waiting.erase(found);
  countWaiting();
  return prepared;
}

// A page was added: the frames that found no room before take what it has.
void FrameCache::storeWaiting() {
  pageAdded_ = false;
  for (Sheet& sheet : sheets_) {
    const std::shared_ptr<const AtlasSheet> held = sheet.sheet.lock();
    if (!held) continue;
    for (auto waiting = sheet.waiting.begin(); waiting != sheet.waiting.end();) {
      std::optional<Stored> stored;
      try {
        stored = store(sheet, Texture(held, *waiting->second.clip, waiting->second.frame),
                       waiting->second.prepared, false);
      } catch (const std::runtime_error&) {
        // Drawn, it is stored again, and the GPU's fault is told then.
      }
      if (stored) sheet.frames.emplace(waiting->first, *stored);
      waiting = stored ? sheet.waiting.erase(waiting) : std::next(waiting);
    }
  }
  countWaiting();
}

// Each is asked again as its clip is next drawn, as one that found no room is.
void FrameCache::letWaitingGo() {
  for (Sheet& sheet : sheets_) {
    for (const auto& [look, waiting] : sheet.waiting) {
      sheet.prepared.erase(look);
      sheet.leftOut.insert(waiting.clip);
    }
    sheet.waiting.clear();
  }
  countWaiting();
}

// The decoder's room is what the frames that wait leave of that for frames on their way.
void FrameCache::countWaiting() {
  std::size_t bytes = 0;
  for (const Sheet& sheet : sheets_) {
    for (const auto& [look, waiting] : sheet.waiting) {
      bytes += waiting.prepared.pixels.pixels.size() * sizeof(platform::Rgba);
    }
  }
  if (bytes == waitingBytes_) return;
  waitingBytes_ = bytes;
  decoder_.setRoom(budget_ / WAITING_SHARE - waitingBytes_);
}

void FrameCache::addPage() {
  // The new page has room for the frames decoded ahead that found none, as a clip's when the last page filled
  // while it was decoded: each clip is asked ahead again as it is next drawn, rather than each of its frames
  // being decoded in the frame that draws it.
  for (Sheet& sheet : sheets_) {
    for (const Clip* clip : sheet.leftOut) sheet.askedAhead.erase(clip);
    sheet.leftOut.clear();
  }
  pageAdded_ = true;
  auto page = std::make_unique<Page>();
  if (sparePage_) {
    page->texture = std::move(sparePage_);
  } else {
    page->texture = std::make_unique<platform::GpuTexture>(pageSize_, pageSize_);
    textureBytes_ += pageBytes_;
  }
  page->nodes.resize(pageSize_);
  stbrp_init_target(&page->packer, pageSize_, pageSize_, page->nodes.data(), pageSize_);
  pages_.push_back(std::move(page));
}

void FrameCache::beginFrame(double pixelsPerUnit) {
  // A finer window wants finer frames: they are decoded again as they are drawn.
  if (pixelsPerUnit > pixelsPerUnit_ && reduced_) startAfresh();
  // So are those that wait for room, decoded for the window before, which is not told by what was stored.
  if (pixelsPerUnit_ > 0 && pixelsPerUnit > pixelsPerUnit_) letWaitingGo();
  pixelsPerUnit_ = pixelsPerUnit;
  std::erase_if(sheets_, [](const Sheet& sheet) { return sheet.sheet.expired(); });
  countWaiting();
  // The room of the frames let go is not reused piece by piece: once it is most of the pages, or once every
  // atlas is gone, the frames still held are decoded again as they are drawn.
  // So it is once the frames drawn go beyond the budget.
  const bool several = pages_.size() + ownTextures_.size() > 1;
  if (sheets_.empty() || (several && (fullness() < LEAST_FULLNESS || overBudget_))) startAfresh();
  // Where the time before it was lent, the frames decoded ahead are stored there, and the frame stores only
  // those that it draws.
  if (!std::exchange(lent_, false)) storeReady();
}

int FrameCache::size() const {
  std::size_t frames = 0;
  for (const Sheet& sheet : sheets_) frames += sheet.frames.size();
  return static_cast<int>(frames);
}

double FrameCache::fullness() const {
  double held = 0;
  for (const Sheet& sheet : sheets_) {
    if (!sheet.sheet.expired()) held += sheet.area;
  }
  return usedArea_ > 0 ? held / usedArea_ : 1;
}

void FrameCache::startAfresh() {
  // Its old pixels are never shown: only what is written again is read.
  if (!sparePage_ && !pages_.empty()) sparePage_ = std::move(pages_.front()->texture);
  sheets_.clear();
  pages_.clear();
  ownTextures_.clear();
  textureBytes_ = sparePage_ ? pageBytes_ : 0;
  usedArea_ = 0;
  reduced_ = false;
  overBudget_ = false;
  pageAdded_ = false;
  countWaiting();
  decoder_.cancel();
}

}  // namespace engine
