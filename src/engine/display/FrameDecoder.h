// Gets atlas frames ready for the frame cache ahead of their first drawing: when an animation starts, its
// later frames are decoded while its first ones show. It works on a thread of its own where the machine has
// them, and otherwise in the slices of time that it is given between frames.
#pragma once

#include <algorithm>
#include <chrono>
#include <compare>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/display/FramePieces.h"
#include "platform/Threads.h"

namespace engine {

// A rim around each frame on a page, so that filtering at its edge never reads a neighbour.
inline constexpr int FRAME_GUTTER = 1;

// A frame's pixels as they go onto a page, and the pieces in which it is drawn large.
struct PreparedFrame {
  platform::Bitmap pixels;
  bool framed = false;  // Whether the pixels have a gutter round them.
  std::vector<FramePiece> pieces;
};

// What a frame's stored pixels come of. Equal frames share their bytes in the pack even where they lie
// otherwise in their boxes, which changes their gutters, or belong to clips baked at other densities.
struct FrameLook {
  std::size_t offset;
  double density;  // Pixels a unit.
  std::uint8_t repeatedSides;

  auto operator<=>(const FrameLook&) const = default;
};

[[nodiscard]] FrameLook lookOf(const Texture& texture);

// How a frame that is not blank is stored: brought down to `wantedDensity` (none: as baked), and framed with
// a gutter unless it is larger than a page of `pageSize`; its pieces are found here too, on the decoder's
// thread for a frame decoded ahead. Throws AssetError.
[[nodiscard]] PreparedFrame prepareFrame(const Texture& texture, double wantedDensity, int pageSize);

class FrameDecoder {
 public:
  using Clock = std::chrono::steady_clock;

  struct Ready {
    std::weak_ptr<const AtlasSheet> sheet;
    const Clip* clip;  // Of the sheet, while it lives.
    int frame;
    PreparedFrame prepared;
  };

  // Without a thread, frames are decoded only in decodeUntil().
  explicit FrameDecoder(bool onThread = platform::hasWorkerThreads());
  FrameDecoder(const FrameDecoder&) = delete;
  FrameDecoder& operator=(const FrameDecoder&) = delete;
  // The thread finishes the frame in hand, not the rest.
  ~FrameDecoder();

  // Holds only a weak hold on the atlas: a frame of one let go is never decoded. A frame asked again before
  // it is taken is decoded once. `shownFrame` is the frame that its clip shows: see next().
  void request(const Texture& texture, double wantedDensity, int pageSize, int shownFrame = 0);
  // The clip of `texture` shows that frame now, as one set to it: the frames of it still asked are decoded
  // from there on.
  void aim(const Texture& texture);
  // Without a thread: decodes what is asked, frame by frame, until `deadline` has passed or `most` frames are
  // decoded. A frame of an atlas that can be read a part at a time is decoded in steps, parts of its file and
  // bands of its rows, and one not done by the deadline is left part decoded, to go on with in the next call;
  // its gutter and pieces are found at once, in the call that finishes its last step where time is left.
  // With a thread: nothing.
  void decodeUntil(Clock::time_point deadline, std::size_t most = std::numeric_limits<std::size_t>::max());
  // A frame is left part decoded by decodeUntil().
  [[nodiscard]] bool partDecoded() const;
  [[nodiscard]] bool onThread() const { return onThread_; }
  // At most `most` of the frames decoded so far, in the order asked, and no more once they hold `mostBytes`.
  [[nodiscard]] std::vector<Ready> take(std::size_t most,
                                        std::size_t mostBytes = std::numeric_limits<std::size_t>::max());
  // The frame of `texture` if it is decoded and not yet taken, as a frame that draws it takes it.
  [[nodiscard]] std::optional<PreparedFrame> take(const Texture& texture);
  // Forgets what was asked and decoded: the window wants another density, or the atlases are gone.
  void cancel();
  // Frames decoded and not yet taken stay within `bytes`, but for one larger than that, which waits alone.
  void setRoom(std::size_t bytes);
  [[nodiscard]] std::size_t readyBytes() const;
  // What the frame that decodeUntil() would decode next takes at most, if one may be decoded now.
  [[nodiscard]] std::optional<std::size_t> nextBytes() const;
  // What the first frame that take() would answer takes, if one is decoded.
  [[nodiscard]] std::optional<std::size_t> nextReadyBytes() const;
  // Something asked is still to be decoded, or decoded and not yet taken.
  [[nodiscard]] bool busy() const;
  // A frame is in hand, or one asked can be decoded now, rather than wait for frames to be taken: on the
  // thread, or in the next time given to decodeUntil().
  [[nodiscard]] bool working() const;

 private:
  struct Request {
    std::weak_ptr<const AtlasSheet> sheet;
    const Clip* clip;
    int frame;
    double wantedDensity;
    int pageSize;
    std::uint64_t round;
    std::size_t bytes;  // At most, when decoded.
    int ahead;          // Frames after the one that its clip shows, as the clip plays on and starts again.
  };

  // Of the frames asked, the one nearest after the frame that its clip shows, and of those the first asked:
  // an animation that has just begun, or has come into view at a later frame, needs its next frames before
  // another needs its far ones. Something must be asked.
  [[nodiscard]] std::deque<Request>::const_iterator next() const {
    return std::min_element(asked_.begin(), asked_.end(),
                            [](const Request& one, const Request& other) { return one.ahead < other.ahead; });
  }
  [[nodiscard]] bool mayDecode() const {
    return !asked_.empty() && (ready_.empty() || readyBytes_ + next()->bytes <= room_);
  }
  // Called locked: the frame is asked already, in hand, or decoded and not yet taken.
  [[nodiscard]] bool awaited(const Request& request) const;
  // Called locked, with something asked. It unlocks while it decodes.
  void decodeNext(std::unique_lock<std::mutex>& lock);
  // Called locked, without a thread, with something asked and no frame part decoded: takes the next frame in
  // hand to decode in steps, where its atlas lives and can be read so.
  bool beginSlices();
  // Called locked, with a frame part decoded: goes on with it until it is done, true, or `deadline` has
  // passed. A frame whose atlas is let go, or that is cancelled, is dropped.
  bool decodeSlices(Clock::time_point deadline);
  void endSlices();
  void run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Request> asked_;
  std::deque<Ready> ready_;
  std::size_t readyBytes_ = 0;
  std::size_t room_ = std::numeric_limits<std::size_t>::max();
  std::uint64_t round_ = 0;  // Of cancelling: what was asked before the last is dropped.
  bool stopping_ = false;
  bool decoding_ = false;  // A frame is in hand.
  Request inHand_{};       // While decoding_.
  // Of the frame part decoded, without a thread: what is done so far.
  struct Slices {
    std::optional<platform::PngReading> reading;
    std::optional<platform::Resizing> resizing;
    platform::Bitmap pixels;  // Decoded and at the size that it is stored, once the others are done.
  };
  std::optional<Slices> slices_;
  bool onThread_;
  std::thread thread_;  // Started with the first request.
};

}  // namespace engine
