// Gets atlas frames ready for the frame cache on a thread of its own, ahead of their first drawing: when an
// animation starts, its later frames are decoded while its first ones show.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/assets/Texture.h"

namespace engine {

// A rim around each frame on a page, so that filtering at its edge never reads a neighbour.
inline constexpr int FRAME_GUTTER = 1;

// A frame's pixels as they go onto a page.
struct PreparedFrame {
  platform::Bitmap pixels;
  bool framed = false;  // Whether the pixels have a gutter round them.
};

// How a frame that is not blank is stored: brought down to `wantedDensity` (none: as baked), and framed with
// a gutter unless it is larger than a page of `pageSize`. Throws AssetError.
[[nodiscard]] PreparedFrame prepareFrame(const Texture& texture, double wantedDensity, int pageSize);

class FrameDecoder {
 public:
  struct Ready {
    std::weak_ptr<const AtlasSheet> sheet;
    const Clip* clip;  // Of the sheet, while it lives.
    int frame;
    PreparedFrame prepared;
  };

  FrameDecoder() = default;
  FrameDecoder(const FrameDecoder&) = delete;
  FrameDecoder& operator=(const FrameDecoder&) = delete;
  ~FrameDecoder() = default;  // The thread is stopped and joined first: it is the last member.

  // Holds only a weak hold on the atlas: a frame of one let go is never decoded.
  void request(const Texture& texture, double wantedDensity, int pageSize);
  // At most `most` of the frames decoded so far, in the order asked.
  [[nodiscard]] std::vector<Ready> take(std::size_t most);
  // Forgets what was asked and decoded: the window wants another density, or the atlases are gone.
  void cancel();

 private:
  struct Request {
    std::weak_ptr<const AtlasSheet> sheet;
    const Clip* clip;
    int frame;
    double wantedDensity;
    int pageSize;
    std::uint64_t round;
  };

  void run(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<Request> asked_;
  std::deque<Ready> ready_;
  std::uint64_t round_ = 0;  // Of cancelling: what was asked before the last is dropped.
  std::jthread thread_;      // Started with the first request.
};

}  // namespace engine
