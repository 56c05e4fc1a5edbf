#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets/AssetError.h"
#include "engine/assets/TextureAtlas.h"
#include "engine/display/FrameCache.h"
#include "platform/graphics/Batcher.h"
#include "platform/graphics/NoisyBitmap.h"
#include "platform/sdl/Window.h"

namespace engine {
namespace {

constexpr int PAGE = 64;

// A wall that fills its box, the same wall inside a larger box and baked finer, a spark inside its own, the
// same spark under another name, a banner wider than a page, and a pulse of three frames, the first of which
// is also a picture. Each pixel of a frame tells where it lies in it.
constexpr std::string_view DESCRIPTOR = R"(
  <TextureAtlas pack="t.pack" bytes="6">
    <Picture name="wall" width="4" height="4" density="1" opaque="true"><Frame offset="0" length="1" w="4" h="4" left="0" top="0"/></Picture>
    <Picture name="spark" width="8" height="8" density="1"><Frame offset="1" length="1" w="4" h="4" left="2" top="2"/></Picture>
    <Picture name="again" width="8" height="8" density="1"><Frame offset="1" length="1" w="4" h="4" left="2" top="2"/></Picture>
    <Picture name="pulse_still" width="4" height="4" density="1"><Frame offset="3" length="1" w="4" h="4" left="0" top="0"/></Picture>
    <Picture name="wall_inset" width="8" height="8" density="1"><Frame offset="0" length="1" w="4" h="4" left="2" top="2"/></Picture>
    <Picture name="wall_fine" width="2" height="2" density="2"><Frame offset="0" length="1" w="4" h="4" left="0" top="0"/></Picture>
    <Picture name="banner" width="80" height="10" density="1"><Frame offset="2" length="1" w="80" h="10" left="0" top="0"/></Picture>
    <Clip name="pulse" width="4" height="4" density="1">
      <Frame offset="3" length="1" w="4" h="4" left="0" top="0"/>
      <Frame offset="4" length="1" w="4" h="4" left="0" top="0"/>
      <Frame offset="5" length="1" w="4" h="4" left="0" top="0"/>
    </Clip>
  </TextureAtlas>)";

platform::Rgba colourAt(int x, int y) {
  return {static_cast<std::uint8_t>(40 + x), static_cast<std::uint8_t>(40 + y), 200, 255};
}

struct FrameCaching : testing::Test {
  TextureAtlas makeAtlas() {
    AtlasSheet sheet = AtlasSheet::parse(DESCRIPTOR, "t.xml");
    sheet.loadFrame = [this](const AtlasFrame& frame) {
      ++decoded;
      platform::Bitmap bitmap(frame.width, frame.height);
      for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) bitmap.at(x, y) = colourAt(x, y);
      }
      return bitmap;
    };
    return TextureAtlas(std::move(sheet));
  }

  // The page's pixels, drawn one to one on the window. Transparent ones come out black.
  [[nodiscard]] platform::Bitmap pixelsOf(const platform::GpuTexture& page) const {
    platform::Batcher batcher;
    batcher.begin(PAGE, PAGE, {});
    const auto corner = [](float u, float v) {
      return platform::Vertex{u * PAGE, v * PAGE, u, v, {255, 255, 255, 255}};
    };
    batcher.add({.texture = &page, .sampling = platform::Sampling::nearest, .blend = platform::Blend::none},
                {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)});
    batcher.end();
    return batcher.readPixels();
  }

  // Frames go on drawing until the cache holds `count` frames, for two seconds at most.
  void waitForFrames(int count) {
    for (int wait = 0; wait < 2000 && cache.size() < count; ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      cache.beginFrame(1);
    }
  }

  platform::Window window{{.size = platform::ScreenSize{PAGE, PAGE}, .offscreen = true}};
  std::atomic<int> decoded = 0;  // Also on the cache's own thread.
  TextureAtlas atlas = makeAtlas();
  FrameCache cache{PAGE};  // It goes first, and its thread with it.
};

TEST_F(FrameCaching, AFrameIsDecodedOnceWhenFirstDrawnAndFramesShareAPage) {
  EXPECT_EQ(cache.pageCount(), 0);
  const FrameCache::Stored wall = cache.get(atlas.getTexture("wall"));
  const FrameCache::Stored spark = cache.get(atlas.getTexture("spark"));
  cache.beginFrame(1);
  EXPECT_EQ(cache.get(atlas.getTexture("wall")).source, wall.source);
  EXPECT_EQ(cache.get(atlas.getTexture("again")).source, spark.source);
  EXPECT_EQ(decoded, 2);
  EXPECT_EQ(cache.size(), 2);
  EXPECT_EQ(wall.page, spark.page);
  EXPECT_EQ(cache.pageCount(), 1);
  EXPECT_EQ(wall.source.width, 4);
  EXPECT_FALSE(wall.source.intersects(spark.source.inflated(1, 1)));
}

TEST_F(FrameCaching, AnAnimationsLaterFramesAreDecodedAheadAndStoredBeforeTheyAreDrawn) {
  const Texture pulse = atlas.getTexture("pulse");
  cache.get(pulse);
  waitForFrames(3);
  EXPECT_EQ(cache.size(), 3);
  EXPECT_EQ(decoded, 3);
  const FrameCache::Stored last = cache.get(pulse.withFrame(2));
  EXPECT_EQ(decoded, 3);
  EXPECT_EQ(pixelsOf(*last.page).at(static_cast<int>(last.source.x) + 1, static_cast<int>(last.source.y) + 2),
            colourAt(1, 2));
}

TEST_F(FrameCaching, AnAnimationWhoseFirstFrameIsStoredAlreadyIsDecodedAheadAllTheSame) {
  cache.get(atlas.getTexture("pulse_still"));
  cache.get(atlas.getTexture("pulse"));
  waitForFrames(3);
  EXPECT_EQ(cache.size(), 3);
}

TEST_F(FrameCaching, AnOpaqueFramesGutterRepeatsItsEdgeAndAnotherIsTransparent) {
  const FrameCache::Stored wall = cache.get(atlas.getTexture("wall"));
  const FrameCache::Stored spark = cache.get(atlas.getTexture("spark"));
  const platform::Bitmap page = pixelsOf(*wall.page);
  const auto at = [&page](const Rect& source, int x, int y) {
    return page.at(static_cast<int>(source.x) + x, static_cast<int>(source.y) + y);
  };
  EXPECT_EQ(at(wall.source, 2, 3), colourAt(2, 3));
  EXPECT_EQ(at(wall.source, -1, 2), colourAt(0, 2));
  EXPECT_EQ(at(wall.source, 4, -1), colourAt(3, 0));
  EXPECT_EQ(at(wall.source, 1, 4), colourAt(1, 3));
  EXPECT_EQ(at(spark.source, 3, 3), colourAt(3, 3));
  constexpr platform::Rgba CLEAR{0, 0, 0, 255};
  for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {4, 3}, {3, 4}, {-1, -1}}) {
    EXPECT_EQ(at(spark.source, x, y), CLEAR) << x << ", " << y;
  }
}

TEST_F(FrameCaching, PicturesThatShareAFramesBytesButLieOrScaleOtherwiseAreStoredApart) {
  cache.beginFrame(0.75);  // A pixel a unit at the closest.
  const FrameCache::Stored wall = cache.get(atlas.getTexture("wall"));
  const FrameCache::Stored inset = cache.get(atlas.getTexture("wall_inset"));
  const FrameCache::Stored fine = cache.get(atlas.getTexture("wall_fine"));
  EXPECT_EQ(wall.source.width, 4);
  EXPECT_EQ(fine.source.width, 2);
  const platform::Bitmap page = pixelsOf(*inset.page);
  EXPECT_EQ(page.at(static_cast<int>(inset.source.x) - 1, static_cast<int>(inset.source.y)),
            (platform::Rgba{0, 0, 0, 255}));
  EXPECT_EQ(decoded, 3);
}

TEST_F(FrameCaching, PicturesPreparedAreStoredBeforeTheyAreDrawn) {
  cache.prepare(Texture{});  // As a picture found missing is.
  for (const char* name : {"wall", "spark", "banner"}) cache.prepare(atlas.getTexture(name));
  waitForFrames(3);
  EXPECT_EQ(decoded, 3);
  cache.get(atlas.getTexture("wall"));
  cache.get(atlas.getTexture("banner"));
  EXPECT_EQ(decoded, 3);
}

// Making a page costs as much as several frames: the first is made before it is needed, and one is kept
// while no atlas is held.
TEST_F(FrameCaching, APageMadeAheadOrLeftOverTakesTheNextFrames) {
  constexpr std::size_t PAGE_BYTES = PAGE * PAGE * 4;
  cache.makePage();
  EXPECT_EQ(cache.bytes(), PAGE_BYTES);
  const FrameCache::Stored wall = cache.get(atlas.getTexture("wall"));
  EXPECT_EQ(cache.pageCount(), 1);
  EXPECT_EQ(cache.bytes(), PAGE_BYTES);

  TextureAtlas other = makeAtlas();
  atlas = {};
  cache.beginFrame(1);
  EXPECT_EQ(cache.pageCount(), 0);
  EXPECT_EQ(cache.bytes(), PAGE_BYTES);
  EXPECT_EQ(cache.get(other.getTexture("spark")).page, wall.page);
  EXPECT_EQ(cache.bytes(), PAGE_BYTES);
}

TEST_F(FrameCaching, AFrameLargerThanAPageGetsATextureOfItsOwn) {
  const FrameCache::Stored wall = cache.get(atlas.getTexture("wall"));
  const FrameCache::Stored banner = cache.get(atlas.getTexture("banner"));
  EXPECT_NE(banner.page, wall.page);
  EXPECT_EQ(banner.source, (Rect{0, 0, 80, 10}));
  EXPECT_EQ(banner.page->width(), 80);
  EXPECT_EQ(pixelsOf(*banner.page).at(PAGE - 1, 0), colourAt(79, 0));
}

TEST_F(FrameCaching, TheFramesOfAnAtlasLetGoAreDroppedAndThePagesFreedWithTheLast) {
  TextureAtlas other = makeAtlas();
  cache.get(atlas.getTexture("wall"));
  cache.get(other.getTexture("wall"));
  cache.get(other.getTexture("spark"));
  EXPECT_EQ(cache.size(), 3);

  other = {};
  cache.beginFrame(1);
  EXPECT_EQ(cache.size(), 1);
  EXPECT_EQ(cache.pageCount(), 1);
  EXPECT_NEAR(cache.fullness(), 36.0 / (3 * 36), 1e-9);

  atlas = {};
  cache.beginFrame(1);
  EXPECT_EQ(cache.size(), 0);
  EXPECT_EQ(cache.pageCount(), 0);
}

TEST_F(FrameCaching, AnAnswerHoldsTillTheNextFrameThoughItsAtlasIsLetGoAndItsAddressTaken) {
  TextureAtlas other = makeAtlas();
  const FrameCache::Stored& wall = cache.get(other.getTexture("wall"));
  const Rect source = wall.source;
  other = {};
  other = makeAtlas();
  const FrameCache::Stored& spark = cache.get(other.getTexture("spark"));
  EXPECT_EQ(wall.source, source);
  EXPECT_NE(spark.source, source);
  EXPECT_EQ(decoded, 2);
}

TEST_F(FrameCaching, PagesMostlyOfAtlasesLetGoStartAfresh) {
  // A page of 64 holds nine frames of 20 x 20 with their gutters.
  const std::string descriptor = R"(<TextureAtlas pack="t.pack" bytes="20">)" + [] {
    std::string clips;
    for (int index = 0; index < 20; ++index) {
      clips += fmt::format(
          R"(<Picture name="tile_{0:02}" width="18" height="18" density="1"><Frame offset="{0}" length="1" w="18" h="18" left="1" top="1"/></Picture>)",
          index);
    }
    return clips;
  }() + "</TextureAtlas>";
  const auto tiles = [&] {
    AtlasSheet sheet = AtlasSheet::parse(descriptor, "tiles.xml");
    sheet.loadFrame = [](const AtlasFrame& frame) { return platform::Bitmap(frame.width, frame.height); };
    return TextureAtlas(std::move(sheet));
  };
  cache.get(atlas.getTexture("wall"));
  TextureAtlas level = tiles();
  for (const Texture& tile : level.findTextures("tile_")) cache.get(tile);
  EXPECT_EQ(cache.pageCount(), 3);

  level = {};
  cache.beginFrame(1);
  EXPECT_EQ(cache.pageCount(), 0);
  cache.get(atlas.getTexture("wall"));
  EXPECT_EQ(decoded, 2);
}

// Animations far larger than the budget: what is decoded ahead, on a thread or in slices, leaves a page of
// the budget to the frames that are drawn, which are always stored; beyond it, the cache starts afresh.
// Where frames are decoded ahead, on the decoder's thread, a large picture's pieces are found there too: they
// are those that it has when it is decoded as it is drawn.
TEST(FrameAhead, AFrameDecodedAheadHasThePiecesOfOneDecodedAsItIsDrawn) {
  constexpr int SIDE = 160;
  const platform::Window window{{.size = platform::ScreenSize{PAGE, PAGE}, .offscreen = true}};
  AtlasSheet sheet = AtlasSheet::parse(
      fmt::format(R"(<TextureAtlas pack="t.pack" bytes="1"><Picture name="disc" width="{0}" height="{0}" )"
                  R"(density="1"><Frame offset="0" length="1" w="{0}" h="{0}" left="0" top="0"/></Picture>)"
                  "</TextureAtlas>",
                  SIDE),
      "disc.xml");
  sheet.loadFrame = [](const AtlasFrame& frame) {
    platform::Bitmap disc(frame.width, frame.height);
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        if (std::hypot(x + 0.5 - SIDE / 2.0, y + 0.5 - SIDE / 2.0) < SIDE * 0.45)
          disc.at(x, y) = {200, 90, 40, 255};
      }
    }
    return disc;
  };
  const TextureAtlas atlas(std::move(sheet));
  const Texture disc = atlas.getTexture("disc");
  FrameCache ahead(2 * SIDE);
  FrameCache drawn(2 * SIDE);
  ahead.prepare(disc);
  for (int wait = 0; wait < 2000 && ahead.size() == 0; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ahead.beginFrame(1);
  }
  ASSERT_EQ(ahead.size(), 1);
  const std::vector<FramePiece> piecesAhead = ahead.get(disc).pieces;
  EXPECT_EQ(ahead.decodedWhenDrawn(), 0);
  const std::vector<FramePiece> piecesDrawn = drawn.get(disc).pieces;
  EXPECT_FALSE(piecesDrawn.empty());
  EXPECT_EQ(piecesAhead, piecesDrawn);
}

constexpr int RUN_FRAMES = 40;  // A page of 64 holds nine of 18 x 18 with their gutters.
constexpr std::size_t TWO_PAGES = 2 * PAGE * PAGE * 4;
constexpr std::size_t BUDGET = TWO_PAGES + TWO_PAGES / 8;  // A ninth of it for frames on their way.
constexpr std::size_t RUN_FRAME_BYTES = 20 * 20 * 4;       // With its gutter: half that ninth holds one.

// The time that a step leaves free, as the game's loop gives it.
FrameDecoder::Clock::time_point aStepOn() {
  return FrameDecoder::Clock::now() + std::chrono::duration_cast<FrameDecoder::Clock::duration>(STEP);
}

// A clip of RUN_FRAMES blank frames, and a block as large as one of them.
// Each frame takes `decoding` to decode, and is counted in `decoded`.
TextureAtlas runAtlas(std::chrono::milliseconds decoding = std::chrono::milliseconds(0),
                      std::atomic<int>* decoded = nullptr) {
  std::string descriptor = fmt::format(
      R"(<TextureAtlas pack="t.pack" bytes="{1}"><Picture name="block" width="18" height="18" density="1">)"
      R"(<Frame offset="{0}" length="1" w="18" h="18" left="0" top="0"/></Picture>)"
      R"(<Clip name="run" width="18" height="18" density="1">)",
      RUN_FRAMES, RUN_FRAMES + 1);
  for (int index = 0; index < RUN_FRAMES; ++index) {
    descriptor += fmt::format(R"(<Frame offset="{}" length="1" w="18" h="18" left="0" top="0"/>)", index);
  }
  AtlasSheet sheet = AtlasSheet::parse(descriptor + "</Clip></TextureAtlas>", "run.xml");
  sheet.loadFrame = [decoding, decoded](const AtlasFrame& frame) {
    std::this_thread::sleep_for(decoding);
    if (decoded) ++*decoded;
    return platform::Bitmap(frame.width, frame.height);
  };
  return TextureAtlas(std::move(sheet));
}

// Two hundred steps of the game's loop, each a millisecond long where the cache decodes on its thread;
// `after` follows each.
void stepAWhile(
    FrameCache& cache, bool onThread, const std::function<void()>& after = [] {}) {
  for (int wait = 0; wait < 200; ++wait) {
    if (onThread) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    cache.decodeUntil(aStepOn());
    cache.beginFrame(1);
    after();
  }
}

TEST(FrameBudget, FramesDecodedAheadLeaveAPageToThoseDrawnAndTheCacheStartsAfreshBeyondIt) {
  const platform::Window window{{.size = platform::ScreenSize{PAGE, PAGE}, .offscreen = true}};
  for (const bool onThread : {true, false}) {
    const TextureAtlas atlas = runAtlas();
    FrameCache cache(PAGE, BUDGET, onThread);
    const Texture run = atlas.getTexture("run");
    cache.get(run);
    stepAWhile(cache, onThread, [&] { EXPECT_LE(cache.bytes(), BUDGET) << onThread; });
    EXPECT_EQ(cache.size(), 9) << onThread;
    EXPECT_EQ(cache.pageCount(), 1) << onThread;

    for (int frame = 9; frame < 19; ++frame) EXPECT_NE(cache.get(run.withFrame(frame)).page, nullptr);
    EXPECT_EQ(cache.size(), 19) << onThread;
    EXPECT_EQ(cache.pageCount(), 3) << onThread;
    cache.beginFrame(1);
    EXPECT_EQ(cache.pageCount(), 0) << onThread;
    EXPECT_LE(cache.bytes(), BUDGET) << onThread;
  }
}

// Without a thread, as in a page, frames asked ahead are stored in the time given to decode them, between two
// frames: the frame that follows has none of them to store, and draws them at once. None is begun in less
// time than the last took.
TEST(FrameBudget, WithoutAThreadFramesAskedAheadAreStoredInTheTimeGivenToDecodeThem) {
  const platform::Window window{{.size = platform::ScreenSize{PAGE, PAGE}, .offscreen = true}};
  const TextureAtlas atlas = runAtlas(std::chrono::milliseconds(4));
  FrameCache cache(PAGE, BUDGET, false);
  const Texture run = atlas.getTexture("run");
  // Three, where the room for frames decoded and not yet stored holds two.
  for (int frame = 0; frame < 3; ++frame) cache.prepare(run.withFrame(frame));
  cache.decodeUntil(FrameDecoder::Clock::now() + std::chrono::milliseconds(1));
  EXPECT_EQ(cache.size(), 1) << "the first, with nothing timed";
  cache.decodeUntil(FrameDecoder::Clock::now() + std::chrono::milliseconds(2));
  EXPECT_EQ(cache.size(), 1) << "none in less time than that took";
  cache.decodeUntil(FrameDecoder::Clock::now() + std::chrono::seconds(10));
  EXPECT_EQ(cache.size(), 3);
  for (int frame = 0; frame < 3; ++frame) EXPECT_NE(cache.get(run.withFrame(frame)).page, nullptr);
  EXPECT_EQ(cache.decodedWhenDrawn(), 0);
}

// A clip first drawn at a later frame, as one that came into view there, has the frames after that one
// decoded first, rather than those from its start.
TEST(FrameBudget, AClipFirstDrawnAtALaterFrameHasTheFramesAfterItDecodedFirst) {
  const platform::Window window{{.size = platform::ScreenSize{PAGE, PAGE}, .offscreen = true}};
  const TextureAtlas atlas = runAtlas(std::chrono::milliseconds(4));
  FrameCache cache(PAGE, BUDGET, false);
  const Texture run = atlas.getTexture("run");
  cache.get(run.withFrame(30));
  // Short of the time that one frame takes, but long enough that a thread held up for a moment still begins
  // one.
  cache.decodeUntil(FrameDecoder::Clock::now() + std::chrono::milliseconds(3));
  EXPECT_EQ(cache.size(), 2) << "the first, with nothing timed";
  cache.get(run.withFrame(31));
  EXPECT_EQ(cache.decodedWhenDrawn(), 1);
}

// A level's loading screen makes the page that its clips will fill as it plays. Frames decoded ahead still
// fill the first page, and leave that one to the frames drawn, which take it without a page made in play.
// Those of a clip that found no room as the first page filled are asked again once one drawn takes the spare
// page, and are ready before they are drawn. The first of them to find none, as far as the room for frames
// on their way allows, waits for its drawing rather than being decoded again.
TEST(FrameBudget, ASparePageMadeAheadIsLeftToTheFramesDrawn) {
  const platform::Window window{{.size = platform::ScreenSize{PAGE, PAGE}, .offscreen = true}};
  for (const bool onThread : {true, false}) {
    const TextureAtlas atlas = runAtlas();
    FrameCache cache(PAGE, BUDGET, onThread);
    const Texture run = atlas.getTexture("run");
    cache.get(run);
    cache.makeSparePage();
    cache.makeSparePage();
    EXPECT_EQ(cache.bytes(), TWO_PAGES);
    stepAWhile(cache, onThread);
    EXPECT_EQ(cache.size(), 9) << onThread;
    EXPECT_EQ(cache.pageCount(), 1) << onThread;

    EXPECT_NE(cache.get(run.withFrame(9)).page, nullptr);
    stepAWhile(cache, onThread);
    for (int frame = 10; frame < 18; ++frame) EXPECT_NE(cache.get(run.withFrame(frame)).page, nullptr);
    EXPECT_EQ(cache.size(), 18) << onThread;
    EXPECT_EQ(cache.pageCount(), 2) << onThread;
    EXPECT_EQ(cache.bytes(), TWO_PAGES + RUN_FRAME_BYTES) << onThread << ": the 19th waits";
    // The budget has no room for a third.
    cache.makeSparePage();
    EXPECT_EQ(cache.bytes(), TWO_PAGES + RUN_FRAME_BYTES) << onThread;
  }
}

// As the first page fills while a clip is drawn, the frame of it that finds no room, decoded ahead, waits in
// the budget; once a frame drawn of another picture takes the spare page, the waiting one is stored there,
// and is drawn without being decoded again.
TEST(FrameBudget, AFrameDecodedAheadThatFoundNoRoomIsStoredOnceAPageIsAdded) {
  const platform::Window window{{.size = platform::ScreenSize{PAGE, PAGE}, .offscreen = true}};
  for (const bool onThread : {true, false}) {
    std::atomic<int> decoded = 0;
    const TextureAtlas atlas = runAtlas(std::chrono::milliseconds(0), &decoded);
    FrameCache cache(PAGE, BUDGET, onThread);
    const Texture run = atlas.getTexture("run");
    cache.get(run);
    cache.makeSparePage();
    stepAWhile(cache, onThread);
    EXPECT_EQ(cache.size(), 9) << onThread;
    EXPECT_EQ(decoded, RUN_FRAMES) << onThread;
    EXPECT_EQ(cache.bytes(), TWO_PAGES + RUN_FRAME_BYTES) << onThread;

    const FrameCache::Stored block = cache.get(atlas.getTexture("block"));
    EXPECT_EQ(cache.pageCount(), 2) << onThread;
    cache.beginFrame(1);
    EXPECT_EQ(cache.size(), 11) << onThread;
    EXPECT_EQ(cache.bytes(), TWO_PAGES) << onThread;
    EXPECT_EQ(decoded, RUN_FRAMES + 1) << onThread;
    EXPECT_EQ(cache.get(run.withFrame(9)).page, block.page) << onThread;
    EXPECT_EQ(cache.decodedWhenDrawn(), 2) << onThread;
  }
}

// A page in use and the spare one, and the run's last frame decoded ahead, which waits for room.
std::unique_ptr<FrameCache> withAFrameWaiting(const TextureAtlas& atlas, bool onThread) {
  auto cache = std::make_unique<FrameCache>(PAGE, BUDGET, onThread);
  cache->get(atlas.getTexture("run"));
  cache->makeSparePage();
  stepAWhile(*cache, onThread);
  EXPECT_EQ(cache->bytes(), TWO_PAGES + RUN_FRAME_BYTES) << onThread;
  return cache;
}

// A finer window wants frames decoded finer: those that wait for room were decoded for the window before.
TEST(FrameBudget, AFrameThatWaitsForRoomIsLetGoWhereTheWindowGrows) {
  const platform::Window window{{.size = platform::ScreenSize{PAGE, PAGE}, .offscreen = true}};
  for (const bool onThread : {true, false}) {
    const TextureAtlas atlas = runAtlas();
    const std::unique_ptr<FrameCache> cache = withAFrameWaiting(atlas, onThread);
    cache->beginFrame(2);
    EXPECT_EQ(cache->bytes(), TWO_PAGES) << onThread;
  }
}

// Where the game's loop lends the time between frames, the frames decoded on the thread are stored there
// rather than by the frame that follows, which then stores only the one that it draws, as it was decoded.
// Where that time did not cover them, as after a frame that ran late, the frame stores them all, as it does
// where no time is lent: those decoded ahead would else keep the decoder's room.
TEST(FrameBudget, FramesDecodedOnTheThreadAreStoredBetweenFramesAndAFrameStoresOnlyWhatItDraws) {
  const platform::Window window{{.size = platform::ScreenSize{PAGE, PAGE}, .offscreen = true}};
  std::atomic<int> decoded = 0;
  const TextureAtlas atlas = runAtlas(std::chrono::milliseconds(0), &decoded);
  FrameCache cache(PAGE, FrameCache::BUDGET, true);
  const Texture run = atlas.getTexture("run");
  const Texture block = atlas.getTexture("block");
  const auto decodeAhead = [&](int first, int end) {
    for (int frame = first; frame < end; ++frame) cache.prepare(run.withFrame(frame));
    for (int wait = 0; wait < 2000 && cache.decoderWorking(); ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };
  decodeAhead(0, 3);
  cache.decodeUntil(aStepOn());
  EXPECT_EQ(cache.size(), 3);
  // Decoded after the time between frames that stored all before them.
  cache.prepare(block);
  decodeAhead(3, 5);
  cache.beginFrame(1);
  EXPECT_EQ(cache.size(), 3);
  EXPECT_NE(cache.get(block).page, nullptr);
  EXPECT_EQ(cache.size(), 4);
  cache.decodeUntil(aStepOn());
  EXPECT_EQ(cache.size(), 6);
  // A late frame lends no time.
  decodeAhead(5, 8);
  cache.decodeUntil(FrameDecoder::Clock::now() - std::chrono::seconds(1));
  cache.beginFrame(1);
  EXPECT_EQ(cache.size(), 9);
  EXPECT_EQ(decoded, 9);
  EXPECT_EQ(cache.decodedWhenDrawn(), 0);
}

// The frame decoded ahead that waits for room is stored, once a frame drawn adds a page, in the time lent
// between frames after it, or where that time is too short, by the frame that follows.
TEST(FrameBudget, AFrameThatWaitedForRoomIsStoredInTheTimeBetweenFramesOnceAPageIsAdded) {
  const platform::Window window{{.size = platform::ScreenSize{PAGE, PAGE}, .offscreen = true}};
  for (const bool onThread : {true, false}) {
    for (const bool late : {false, true}) {
      const TextureAtlas atlas = runAtlas();
      const std::unique_ptr<FrameCache> cache = withAFrameWaiting(atlas, onThread);
      cache->get(atlas.getTexture("block"));
      cache->decodeUntil(late ? FrameDecoder::Clock::now() - std::chrono::seconds(1) : aStepOn());
      EXPECT_EQ(cache->size(), late ? 10 : 11) << onThread << late;
      cache->beginFrame(1);
      EXPECT_EQ(cache->size(), 11) << onThread << late;
      EXPECT_EQ(cache->bytes(), TWO_PAGES) << onThread << late;
    }
  }
}

// Frames are decoded nearest after the frame that their clip shows first, by default its start: an animation
// that has just begun, or has come into view at a later frame, needs its next frames before one that began
// earlier needs its far ones, and those before the one it shows only once it starts again. A clip set to
// another frame is decoded from that one on. Of frames as near, the first asked goes first.
TEST(FrameDecoding, DecodesTheFramesNearestAfterTheOneTheirClipShowsFirst) {
  const struct {
    int shown;
    std::optional<int> setTo;
    std::vector<int> order;
  } cases[]{
      {0, std::nullopt, {1, 2, 5, 7, 8, 9}},
      {5, std::nullopt, {5, 7, 8, 9, 1, 2}},
      {0, 8, {8, 9, 1, 2, 5, 7}},
  };
  const TextureAtlas atlas = runAtlas();
  const Texture run = atlas.getTexture("run");
  for (const auto& [shown, setTo, expected] : cases) {
    FrameDecoder decoder(false);
    for (const int frame : {7, 8, 2, 9, 1, 5}) decoder.request(run.withFrame(frame), 0, PAGE, shown);
    if (setTo) decoder.aim(run.withFrame(*setTo));
    decoder.setRoom(1);  // One at a time.
    std::vector<int> order;
    for (int frame = 0; frame < 6; ++frame) {
      decoder.decodeUntil(FrameDecoder::Clock::now() + std::chrono::seconds(10));
      for (const FrameDecoder::Ready& ready : decoder.take(6)) order.push_back(ready.frame);
    }
    EXPECT_EQ(order, expected) << shown << " " << setTo.value_or(-1);
  }
}

// A frame asked again while it is still asked, or decoded and not yet taken, is decoded once; taken, it may
// be asked again, as one that found no room is.
TEST(FrameDecoding, DecodesOnceAFrameAskedAgainBeforeItIsTaken) {
  std::atomic<int> decoded = 0;
  const TextureAtlas atlas = runAtlas(std::chrono::milliseconds(0), &decoded);
  const Texture run = atlas.getTexture("run");
  FrameDecoder decoder(false);
  const auto decodeAll = [&] { decoder.decodeUntil(FrameDecoder::Clock::now() + std::chrono::seconds(10)); };
  decoder.request(run.withFrame(3), 0, PAGE);
  decoder.request(run.withFrame(3), 0, PAGE);
  decoder.request(run.withFrame(4), 0, PAGE);
  decodeAll();
  decoder.request(run.withFrame(4), 0, PAGE);
  decodeAll();
  std::vector<int> frames;
  for (const FrameDecoder::Ready& ready : decoder.take(10)) frames.push_back(ready.frame);
  EXPECT_THAT(frames, testing::ElementsAre(3, 4));
  EXPECT_EQ(decoded, 2);

  decoder.request(run.withFrame(3), 0, PAGE);
  decodeAll();
  EXPECT_EQ(decoder.take(10).size(), 1);
  EXPECT_EQ(decoded, 3);
}

// Without a thread of its own, the decoder works only in the time that it is given, and within its room.
TEST(FrameDecoding, WithoutAThreadDecodesOnlyInTheTimeGivenAndWithinItsRoom) {
  AtlasSheet sheet = AtlasSheet::parse(DESCRIPTOR, "t.xml");
  sheet.loadFrame = [](const AtlasFrame& frame) { return platform::Bitmap(frame.width, frame.height); };
  const TextureAtlas atlas(std::move(sheet));
  FrameDecoder decoder(false);
  const Texture pulse = atlas.getTexture("pulse");
  for (int frame = 0; frame < 3; ++frame) decoder.request(pulse.withFrame(frame), 0, PAGE);
  decoder.decodeUntil(FrameDecoder::Clock::now() - std::chrono::seconds(1));
  EXPECT_TRUE(decoder.take(3).empty());

  decoder.setRoom(1);  // Less than a frame: one at a time.
  const auto later = FrameDecoder::Clock::now() + std::chrono::seconds(10);
  decoder.decodeUntil(later);
  EXPECT_EQ(decoder.readyBytes(), 6 * 6 * 4);  // With its gutter.
  EXPECT_EQ(decoder.take(3).size(), 1);
  decoder.setRoom(1 << 20);
  decoder.decodeUntil(later);
  const std::vector<FrameDecoder::Ready> rest = decoder.take(3);
  ASSERT_EQ(rest.size(), 2);
  EXPECT_EQ(rest[1].frame, 2);
  EXPECT_EQ(decoder.readyBytes(), 0);
}

// Stopped, the thread finishes the frame in hand and leaves the rest: a cache that goes waits for no
// animation to be decoded.
TEST(FrameDecoding, StopsWithoutDecodingWhatIsStillAsked) {
  std::atomic<int> decoded = 0;
  std::atomic<bool> started = false;
  AtlasSheet sheet = AtlasSheet::parse(DESCRIPTOR, "t.xml");
  sheet.loadFrame = [&](const AtlasFrame& frame) {
    started = true;
    started.notify_one();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ++decoded;
    return platform::Bitmap(frame.width, frame.height);
  };
  const TextureAtlas atlas(std::move(sheet));
  {
    FrameDecoder decoder;
    const Texture pulse = atlas.getTexture("pulse");
    for (int request = 0; request < 30; ++request) decoder.request(pulse.withFrame(request % 3), 0, PAGE);
    started.wait(false);
  }
  EXPECT_LE(decoded, 2);
}

// Pictures stored as PNGs, as the game's atlases store them: a noisy picture that fills its box and one of
// four frames that does not, so that neither compresses to a few bytes.
struct PngAtlas {
  explicit PngAtlas(bool corrupt = false) {
    for (const platform::Bitmap& bitmap :
         {platform::noisyBitmap(150, 90, 1), platform::noisyBitmap(61, 40, 2)}) {
      const std::vector<std::byte> png = platform::encodePng(bitmap);
      offsets.push_back(pack.size());
      pack.insert(pack.end(), png.begin(), png.end());
    }
    // A byte of the first picture's pixels changed: its check fails.
    if (corrupt) pack[offsets[1] / 2] ^= std::byte{0x55};
    descriptor = fmt::format(R"(<TextureAtlas pack="p.pack" bytes="{0}">
        <Picture name="field" width="150" height="90" density="1" opaque="true"><Frame offset="0" length="{1}" w="150" h="90" left="0" top="0"/></Picture>
        <Picture name="sprite" width="80" height="50" density="1"><Frame offset="{1}" length="{2}" w="61" h="40" left="9" top="5"/></Picture>
      </TextureAtlas>)",
                             pack.size(), offsets[1], pack.size() - offsets[1]);
    atlas = TextureAtlas::fromMemory("p", std::as_bytes(std::span(descriptor)), pack);
  }

  std::vector<std::byte> pack;
  std::vector<std::size_t> offsets;
  std::string descriptor;
  TextureAtlas atlas;
};

// Calls the decoder with a deadline a microsecond away until it has nothing in hand, and says how many calls
// left a frame part decoded.
int decodeInSlices(FrameDecoder& decoder) {
  int parted = 0;
  for (int call = 0; call < 1'000'000 && decoder.working(); ++call) {
    decoder.decodeUntil(FrameDecoder::Clock::now() + std::chrono::microseconds(1));
    parted += decoder.partDecoded() ? 1 : 0;
  }
  return parted;
}

// Without a thread, a large frame is decoded a part at a time over many calls, and comes out as the frame
// decoded whole does, brought down to its size or not, with its gutter or not.
TEST(FrameDecoding, WithoutAThreadAFrameDecodedInManySlicesIsTheFrameDecodedWhole) {
  const PngAtlas png;
  for (const auto& [name, density, page] : {std::tuple{"field", 0.0, 256},
                                            {"field", 0.45, 256},
                                            {"field", 1.0, 100},
                                            {"sprite", 0.7, 256},
                                            {"sprite", 2.0, 256}}) {
    SCOPED_TRACE(fmt::format("{} at {} on a page of {}", name, density, page));
    const Texture texture = png.atlas.getTexture(name);
    const PreparedFrame whole = prepareFrame(texture, density, page);
    FrameDecoder decoder(false);
    decoder.request(texture, density, page);
    EXPECT_GT(decodeInSlices(decoder), 1);
    const std::optional<PreparedFrame> sliced = decoder.take(texture);
    ASSERT_TRUE(sliced);
    EXPECT_EQ(sliced->pixels.width, whole.pixels.width);
    EXPECT_EQ(sliced->pixels.height, whole.pixels.height);
    EXPECT_TRUE(sliced->pixels.pixels == whole.pixels.pixels);
    EXPECT_EQ(sliced->framed, whole.framed);
    EXPECT_EQ(sliced->pieces, whole.pieces);
  }
}

// A frame part decoded is dropped once its atlas is let go or the decoder cancels what it was asked, and the
// frames after it are decoded still.
TEST(FrameDecoding, AFramePartDecodedIsDroppedWithItsAtlasOrWhenCancelled) {
  for (const bool letGo : {true, false}) {
    SCOPED_TRACE(letGo ? "let go" : "cancelled");
    std::optional<PngAtlas> png(std::in_place);
    const PngAtlas other;
    FrameDecoder decoder(false);
    decoder.request(png->atlas.getTexture("field"), 0, 256);
    // A deadline so near may pass before the first step.
    for (int call = 0; call < 1000 && !decoder.partDecoded(); ++call) {
      decoder.decodeUntil(FrameDecoder::Clock::now() + std::chrono::microseconds(1));
    }
    ASSERT_TRUE(decoder.partDecoded());
    if (letGo) {
      png.reset();
    } else {
      decoder.cancel();
    }
    decoder.request(other.atlas.getTexture("sprite"), 0, 256);
    decodeInSlices(decoder);
    const std::vector<FrameDecoder::Ready> ready = decoder.take(2);
    ASSERT_EQ(ready.size(), 1);
    EXPECT_EQ(ready[0].clip, &other.atlas.getTexture("sprite").clip());
    EXPECT_FALSE(decoder.busy());
  }
}

// A frame whose PNG is faulty is not decoded ahead, and drawn, it is told as an error, as it is decoded
// whole.
TEST(FrameDecoding, AFrameWithAFaultyPngIsDroppedFromTheSlicesAndToldWhenDrawn) {
  const PngAtlas png(true);
  const Texture field = png.atlas.getTexture("field");
  FrameDecoder decoder(false);
  decoder.request(field, 0, 256);
  decoder.request(png.atlas.getTexture("sprite"), 0, 256);
  decodeInSlices(decoder);
  const std::vector<FrameDecoder::Ready> ready = decoder.take(2);
  ASSERT_EQ(ready.size(), 1);
  EXPECT_EQ(ready[0].clip, &png.atlas.getTexture("sprite").clip());
  EXPECT_THROW(std::ignore = prepareFrame(field, 0, 256), AssetError);
}

}  // namespace
}  // namespace engine
