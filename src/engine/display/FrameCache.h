// The atlas frames that have been drawn, each decoded from its pack the first time and packed into a few
// large textures. A level holds on the GPU only the pictures it shows, and draws them in few calls.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include <stb/stb_rect_pack.h>

#include "engine/assets/Texture.h"
#include "engine/core/DecodingPace.h"
#include "engine/display/FrameDecoder.h"
#include "engine/display/FramePieces.h"
#include "platform/graphics/GpuTexture.h"

namespace engine {

// Needs the GL context all its life.
class FrameCache {
 public:
  struct Stored {
    const platform::GpuTexture* page = nullptr;  // Null for a blank frame.
    Rect source;                                 // In the page's pixels.
    std::vector<FramePiece> pieces;              // Offsets from the source's corner; none to draw it whole.
  };

  // Bytes. The pages, the textures of frames larger than a page and the frames decoded ahead for them share
  // it: two pages of 4096, and a ninth of it for frames that wait to be stored. Frames decoded ahead leave
  // a page of it to those that are drawn.
  static constexpr std::size_t BUDGET = std::size_t{144} << 20;

  // Pages measure `pageSize` a side: by default the GPU's largest, up to 4096. Frames are decoded ahead on a
  // thread where the machine has them, and otherwise in decodeUntil().
  explicit FrameCache(int pageSize = 0, std::size_t budget = BUDGET,
                      bool decodeOnThread = platform::hasWorkerThreads());

  // Decodes and stores the frame the first time. It stays until its atlas is let go; the answer holds until
  // the next `beginFrame`. Throws AssetError.
  const Stored& get(const Texture& texture);

  // A frame that will soon be drawn for the first time: it is decoded and stored ahead, as room allows, so
  // that its first drawing costs nothing. Frames decoded ahead fill at most the budget less a page.
  void prepare(const Texture& texture);
  // A clip that shows `texture`'s frame, drawn or not: one started there, or played on while hidden or
  // outside the window, is first drawn at a frame other than its first, which nothing else asks ahead. Its
  // frames are asked ahead as once one of them is drawn, those after that frame first; where they were asked
  // already, those still on their way are decoded from that frame on.
  void prepareClip(const Texture& texture);
  // Makes the page that the first frame stored will take, which costs as much as several frames to draw.
  void makePage();
  // Makes, while a screen waits, the page that frames drawn later will take once the last one is full, where
  // the budget has room for it. Frames decoded ahead leave it to those that are drawn.
  void makeSparePage();
  [[nodiscard]] const platform::GpuTexture* sparePage() const { return sparePage_.get(); }

  // Not in the middle of a frame. `pixelsPerUnit` is the stage's scale on the window: frames finer than it
  // can show are stored smaller.
  void beginFrame(double pixelsPerUnit);
  // The time until `deadline`, between two frames, is free for frames decoded ahead, as far as the next is
  // expected to fit it (see DecodingPace::needed): those decoded on the thread are stored in it, and where
  // frames are decoded in slices, each is decoded and stored in it. Where that time covered all those the
  // thread had decoded, the frame that follows stores only what it draws; else, as where a loop lends none,
  // the frame stores them all.
  void decodeUntil(FrameDecoder::Clock::time_point deadline);

  [[nodiscard]] int pageCount() const { return static_cast<int>(pages_.size()); }
  [[nodiscard]] int size() const;  // Frames.
  // Frames that had to be decoded in the frame that first drew them, since the cache was made.
  [[nodiscard]] int decodedWhenDrawn() const { return decodedWhenDrawn_; }
  // Frames asked ahead are still being decoded, or wait to be stored.
  [[nodiscard]] bool decodingAhead() const { return decoder_.busy(); }
  // Of those, some are in hand or can be decoded now, without waiting for frames to store what is done.
  [[nodiscard]] bool decoderWorking() const { return decoder_.working(); }
  // Of the room that frames have taken on the pages, the share of those of atlases still held.
  [[nodiscard]] double fullness() const;
  // Of the GPU's memory, by pages and the textures of frames larger than a page, and of frames decoded ahead.
  [[nodiscard]] std::size_t bytes() const { return textureBytes_ + decoder_.readyBytes() + waitingBytes_; }

 private:
  struct Waiting {
    const Clip* clip;
    int frame;
    PreparedFrame prepared;
  };

  struct Sheet {
    const AtlasSheet* address;
    std::weak_ptr<const AtlasSheet> sheet;
    std::map<FrameLook, Stored> frames;
    double area = 0;                   // That they take on the pages.
    std::set<const Clip*> askedAhead;  // Clips whose frames were asked of the decoder.
    std::set<FrameLook> prepared;      // Frames asked of the decoder alone.
    // Clips of which a frame decoded ahead found no room: asked ahead again once a page is added.
    std::set<const Clip*> leftOut;
    // Frames decoded ahead that found no room, as far as the room for frames on their way allows: stored
    // when drawn, or once a page is added, rather than decoded again.
    std::map<FrameLook, Waiting> waiting;
  };

  // A texture, and the skyline of what lies on it: a new frame goes as low and as far left as it fits.
  struct Page {
    std::unique_ptr<platform::GpuTexture> texture;
    stbrp_context packer{};
    std::vector<stbrp_node> nodes;
  };

  [[nodiscard]] Sheet& sheetOf(const std::shared_ptr<const AtlasSheet>& sheet);
  [[nodiscard]] double wantedDensity() const;
  void askAhead(Sheet& sheet, const Texture& texture);
  [[nodiscard]] std::optional<Stored> store(Sheet& sheet, const Texture& texture,
                                            const PreparedFrame& prepared, bool drawn);
  // Of the budget, what the textures may take.
  [[nodiscard]] std::size_t textureBudget() const;
  void storeReady();
  void storeTaken(std::vector<FrameDecoder::Ready> taken);
  // Those decoded on the thread, and those that wait for the page just added, each where the time left
  // covers storing it. Answers whether it covered them all.
  bool storeUntil(FrameDecoder::Clock::time_point deadline);
  // Keeps a frame decoded ahead that found no room, where the room for frames on their way allows.
  [[nodiscard]] bool keepWaiting(Sheet& sheet, FrameLook look, FrameDecoder::Ready& ready);
  [[nodiscard]] std::optional<PreparedFrame> takeWaiting(Sheet& sheet, FrameLook look);
  void storeWaiting();
  void letWaitingGo();
  void countWaiting();
  void addPage();
  void startAfresh();

  int pageSize_;
  std::size_t pageBytes_;
  std::size_t budget_;
  double pixelsPerUnit_ = 0;
  std::vector<Sheet> sheets_;
  std::vector<std::unique_ptr<Page>> pages_;  // The packer points into itself: a page stays in place.
  std::vector<std::unique_ptr<platform::GpuTexture>> ownTextures_;  // Of frames larger than a page.
  // A page kept when the cache starts afresh: making one costs as much as several frames.
  std::unique_ptr<platform::GpuTexture> sparePage_;
  std::size_t textureBytes_ = 0;  // Of the pages, the spare one and the textures of their own.
  std::size_t waitingBytes_ = 0;  // Of the frames that wait for room.
  bool pageAdded_ = false;        // Since the waiting frames were last offered one.
  bool overBudget_ = false;
  bool lent_ = false;         // Whether time between frames was lent since the last frame began.
  int decodedWhenDrawn_ = 0;  // Frames drawn took more than the budget.
  double usedArea_ = 0;       // Of the pages, by frames of atlases held or let go.
  bool reduced_ = false;      // Whether any frame was stored smaller than its atlas has it.
  // What a frame costs to decode and store beyond its pixels: a small frame costs more than its pixels say.
  static constexpr std::size_t FRAME_FIXED_BYTES = 64 * 64 * 4;
  DecodingPace pace_{FRAME_FIXED_BYTES};
  // Of the frame that the decoder has part decoded: its bytes at most, and the time taken so far.
  std::size_t inHandBytes_ = 0;
  FrameDecoder::Clock::duration inHandTook_{};
  DecodingPace storePace_{FRAME_FIXED_BYTES};  // Of storing alone, as frames decoded on the thread are.
  FrameDecoder decoder_;
};

}  // namespace engine
