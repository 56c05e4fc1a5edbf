#include <cmath>
#include <cstdlib>
#include <span>

#include <gmock/gmock.h>

#include "platform/graphics/Batcher.h"
#include "platform/graphics/GpuTexture.h"
#include "platform/graphics/QuadShader.h"
#include "platform/graphics/RenderTarget.h"
#include "platform/sdl/Window.h"

namespace platform {
namespace {

constexpr int SIDE = 8;
constexpr Rgba WHITE{255, 255, 255, 255};

// Each channel within a level: a software rasteriser may round a window and a target of other layouts apart.
bool alike(std::span<const Rgba> some, std::span<const Rgba> others) {
  const auto near = [](Rgba a, Rgba b) {
    const auto within = [](int one, int other) { return std::abs(one - other) <= 1; };
    return within(a.red, b.red) && within(a.green, b.green) && within(a.blue, b.blue) &&
           within(a.alpha, b.alpha);
  };
  return std::equal(some.begin(), some.end(), others.begin(), others.end(), near);
}

// Draws a few batches on a small window, each over a box of it, and reads the picture.
struct Batches : testing::Test {
  void add(const DrawState& state, float left, float top, float right, float bottom, Rgba tint = WHITE) {
    const auto corner = [&](float x, float y, float u, float v) { return Vertex{x, y, u, v, tint}; };
    batcher.add(state, {corner(left, top, 0, 0), corner(right, top, 1, 0), corner(left, bottom, 0, 1),
                        corner(right, bottom, 1, 1)});
  }

  Bitmap draw() {
    batcher.end();
    return batcher.readPixels();
  }

  Window window{{.size = ScreenSize{SIDE, SIDE}, .offscreen = true}};
  Batcher batcher;
  GpuTexture green{Bitmap(1, 1, {0, 255, 0, 255})};
  GpuTexture white{Bitmap(1, 1, WHITE)};
  // Black on the left, white on the right: drawn linear across the window it is grey in the middle.
  GpuTexture halves = [] {
    Bitmap bitmap(2, 1, WHITE);
    bitmap.at(0, 0) = {0, 0, 0, 255};
    return GpuTexture(bitmap);
  }();
};

// A batch sets only what changed since the one before it, and what a frame left does not leak into the next.
TEST_F(Batches, EachBatchIsDrawnWithItsOwnClipBlendAndFilterWhateverCameBefore) {
  batcher.begin(SIDE, SIDE, {0, 0, 0, 255});
  add({.texture = &green, .blend = Blend::none}, 0, 0, SIDE, 2);
  add({.texture = &white, .blend = Blend::none, .scissor = PixelBox{0, 2, 4, 4}}, 0, 2, SIDE, 4);
  add({.texture = &halves, .sampling = Sampling::linear, .blend = Blend::none}, 0, 4, SIDE, 6);
  add({.texture = &halves, .sampling = Sampling::nearest, .blend = Blend::none}, 0, 6, SIDE, 8);
  // Half a red over the green.
  add({.texture = &white, .blend = Blend::normal}, 0, 0, 2, 2, {128, 0, 0, 128});
  const Bitmap first = draw();
  EXPECT_EQ(first.at(4, 0), (Rgba{0, 255, 0, 255}));
  EXPECT_NEAR(first.at(0, 0).green, 127, 2) << "the red is blended";
  EXPECT_NEAR(first.at(0, 0).red, 128, 2);
  EXPECT_EQ(first.at(3, 3), WHITE);
  EXPECT_EQ(first.at(4, 3), (Rgba{0, 0, 0, 255})) << "the white is clipped";
  EXPECT_GT(first.at(3, 5).red, 0) << "linear is grey in the middle";
  EXPECT_LT(first.at(3, 5).red, 255);
  EXPECT_EQ(first.at(3, 7), (Rgba{0, 0, 0, 255})) << "nearest is black to the middle";

  // The next frame draws the same picture only linear, and without a clip.
  batcher.begin(SIDE, SIDE, {0, 0, 0, 255});
  add({.texture = &halves, .sampling = Sampling::linear, .blend = Blend::none}, 0, 0, SIDE, SIDE);
  const Bitmap second = draw();
  EXPECT_EQ(second.at(3, 7), second.at(3, 5));
  EXPECT_GT(second.at(3, 7).red, 0);
  EXPECT_EQ(second.at(7, 0), WHITE);
}

// A turned quad that blends is drawn as the box round it, clear outside the quad: it covers what the
// triangles of an opaque one cover, with the same picture.
TEST_F(Batches, ATurnedQuadThatBlendsCoversWhatItsTrianglesWould) {
  const auto turned = [&](Blend blend) {
    batcher.begin(SIDE, SIDE, {0, 0, 255, 255});
    // A quarter of a turn and a little more about the middle, five pixels by four.
    const float c = std::cos(0.3F), s = std::sin(0.3F);
    const auto corner = [&](float across, float down) {
      const float x = (across - 0.5F) * 5, y = (down - 0.5F) * 4;
      return Vertex{4 + c * x - s * y, 4 + s * x + c * y, across, down, WHITE};
    };
    batcher.add({.texture = &halves, .sampling = Sampling::linear, .blend = blend},
                {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)});
    return draw();
  };
  const Bitmap triangles = turned(Blend::none);
  const Bitmap box = turned(Blend::normal);
  EXPECT_TRUE(alike(box.pixels, triangles.pixels));
  EXPECT_EQ(box.at(1, 1), (Rgba{0, 0, 255, 255})) << "outside the quad, in its box";
  EXPECT_NE(box.at(4, 4), (Rgba{0, 0, 255, 255}));
}

// A large turned quad's box is drawn in bands, each as wide as the quad within it: together they draw the
// picture across the quad as its triangles would, and nothing in the corners of the box.
TEST(TurnedBoxes, DrawALargeTurnedPictureBandByBandAsItsTrianglesWould) {
  constexpr int SIZE = 256;
  const Window window{{.size = ScreenSize{SIZE, SIZE}, .offscreen = true}};
  Batcher batcher;
  Bitmap colours(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      colours.at(x, y) = {static_cast<std::uint8_t>(60 * x), static_cast<std::uint8_t>(60 * y), 200, 255};
    }
  }
  const GpuTexture picture{colours};
  for (const float angle : {0.3F, 0.7854F, 2.0F}) {
    const auto draw = [&](Blend blend) {
      batcher.begin(SIZE, SIZE, {0, 0, 0, 255});
      const float c = std::cos(angle), s = std::sin(angle);
      const auto corner = [&](float across, float down) {
        const float x = (across - 0.5F) * 170, y = (down - 0.5F) * 110;
        return Vertex{SIZE / 2 + c * x - s * y, SIZE / 2 + s * x + c * y, across, down, WHITE};
      };
      batcher.add({.texture = &picture, .blend = blend},
                  {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)});
      batcher.end();
      return batcher.readPixels();
    };
    const Bitmap triangles = draw(Blend::none);
    const Bitmap bands = draw(Blend::normal);
    EXPECT_TRUE(alike(bands.pixels, triangles.pixels)) << "turned " << angle;
    EXPECT_EQ(bands.at(SIZE / 2, SIZE / 2), triangles.at(SIZE / 2, SIZE / 2));
    EXPECT_NE(bands.at(SIZE / 2, SIZE / 2), (Rgba{0, 0, 0, 255}));
  }
}

// A rectangle of colour is one texel of a large page stretched over the quad: its box must put the quad's
// edges where its triangles would, however far the texel is stretched.
TEST(TurnedBoxes, KeepTheEdgesOfAStretchedTexel) {
  constexpr int SIZE = 256;
  const Window window{{.size = ScreenSize{SIZE, SIZE}, .offscreen = true}};
  Batcher batcher;
  const GpuTexture page{Bitmap(1024, 4, WHITE)};
  for (const float length : {40.0F, 120.0F, 240.0F}) {
    for (const float angle : {0.3F, 0.7854F, 1.2F}) {
      const auto draw = [&](Blend blend) {
        batcher.begin(SIZE, SIZE, {0, 0, 0, 255});
        const float c = std::cos(angle), s = std::sin(angle);
        const auto corner = [&](float across, float down) {
          const float x = (across - 0.5F) * length, y = (down - 0.5F) * 6;
          return Vertex{SIZE / 2 + c * x - s * y, SIZE / 2 + s * x + c * y, (500 + across) / 1024,
                        (1 + down) / 4, WHITE};
        };
        batcher.add({.texture = &page, .blend = blend},
                    {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)});
        batcher.end();
        return batcher.readPixels();
      };
      const Bitmap triangles = draw(Blend::none);
      // White over black, added or laid over, is what it would be drawn opaque.
      for (const Blend blend : {Blend::normal, Blend::add}) {
        EXPECT_TRUE(alike(draw(blend).pixels, triangles.pixels)) << length << " long, turned " << angle;
      }
    }
  }
}

// Rectangles of colour drawn from where a texture is white are drawn without it, in their turn among the
// quads of their batch: the picture is the one the texture draws, and a quad drawn from elsewhere in it, or
// with corners of other colours, is drawn from the texture still.
TEST_F(Batches, RectanglesFromTheWhiteOfATextureShowAsTheTextureWouldDrawThem) {
  // Black, then white: filtering within the second texel meets only white.
  Bitmap blackThenWhite(4, 1, WHITE);
  blackThenWhite.at(0, 0) = {0, 0, 0, 255};
  const GpuTexture texture(blackThenWhite);
  const auto frame = [&](bool white) {
    DrawState state{.texture = &texture, .sampling = Sampling::linear, .blend = Blend::normal};
    if (white) state.white = std::array{0.5F, 0.0F, 0.75F, 1.0F};
    batcher.begin(SIDE, SIDE, {0, 0, 255, 255});
    const auto quad = [&](float left, float top, float right, float bottom, float fromU, float toU, Rgba tint,
                          Rgba lastTint) {
      const auto corner = [&](float x, float y, float u, Rgba color) { return Vertex{x, y, u, 0.5F, color}; };
      batcher.add(state, {corner(left, top, fromU, tint), corner(right, top, toU, tint),
                          corner(left, bottom, fromU, tint), corner(right, bottom, toU, lastTint)});
    };
    const Rgba red{150, 0, 0, 150};
    quad(0, 0, 6, 6, 0.5F, 0.75F, red, red);
    quad(2, 2, 8, 5, 0.0F, 0.25F, WHITE, WHITE);  // Black, over the red.
    quad(1, 4, 7, 8, 0.5F, 0.75F, {0, 100, 0, 100}, {0, 100, 0, 100});
    quad(4, 0, 8, 3, 0.5F, 0.75F, red, {0, 0, 0, 0});  // Shaded to clear.
    quad(0, 6, 4, 8, 0.25F, 0.75F, red, red);          // From the black texel's edge: grey on the left.
    return draw();
  };
  const Bitmap fromTexture = frame(false);
  const Bitmap plain = frame(true);
  EXPECT_TRUE(alike(plain.pixels, fromTexture.pixels));
  EXPECT_EQ(plain.at(3, 3), (Rgba{0, 0, 0, 255})) << "the black quad, over the red";
  EXPECT_NEAR(plain.at(1, 1).red, 150, 1);
  EXPECT_NEAR(plain.at(1, 1).blue, 105, 2) << "half of the window's blue under the red";
  EXPECT_LT(plain.at(0, 7).red, plain.at(3, 7).red) << "the quad reaching beyond the white is filtered";
}

// An upright picture that reaches beyond the window, as a background zooming in does, is cut to the window:
// what shows of it is what shows of it drawn whole into a larger target, turned over or not, and with corners
// of other colours.
TEST_F(Batches, AnUprightPictureReachingBeyondTheWindowShowsAsItWouldWithinALargerOne) {
  Bitmap colours(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      colours.at(x, y) = {static_cast<std::uint8_t>(80 * x), static_cast<std::uint8_t>(80 * y), 120, 255};
    }
  }
  const GpuTexture picture(colours);
  constexpr int LARGER = 3 * SIDE;
  const RenderTarget target(LARGER, LARGER);
  enum Kind { asItIs, turnedOver, shaded };
  for (const Kind kind : {asItIs, turnedOver, shaded}) {
    // From a third of a pixel within the larger window's edges, past every edge of the window in its middle.
    const auto quad = [&](float offset) {
      const float from = 0.33F - offset, to = LARGER - 0.67F - offset;
      const auto corner = [&](float x, float y, float u, float v, Rgba tint = WHITE) {
        return Vertex{x, y, kind == turnedOver ? 1 - u : u, v, tint};
      };
      return QuadVertices{corner(from, from, 0, 0), corner(to, from, 1, 0), corner(from, to, 0, 1),
                          corner(to, to, 1, 1, kind == shaded ? Rgba{0, 0, 0, 255} : WHITE)};
    };
    const DrawState state{.texture = &picture, .sampling = Sampling::linear, .blend = Blend::none};
    batcher.begin(LARGER, LARGER, {0, 0, 0, 255});
    batcher.add(state, quad(0));
    batcher.end(target);
    // The larger window's middle, texel on pixel. Its rows run upward.
    batcher.begin(SIDE, SIDE, {0, 0, 0, 255});
    const auto middle = [](float x, float y) {
      return Vertex{x, y, (SIDE + x) / LARGER, 1 - (SIDE + y) / LARGER, WHITE};
    };
    batcher.add({.texture = &target.texture(), .sampling = Sampling::nearest, .blend = Blend::none},
                {middle(0, 0), middle(SIDE, 0), middle(0, SIDE), middle(SIDE, SIDE)});
    const Bitmap within = draw();

    batcher.begin(SIDE, SIDE, {0, 0, 0, 255});
    batcher.add(state, quad(SIDE));
    const Bitmap beyond = draw();
    EXPECT_TRUE(alike(beyond.pixels, within.pixels)) << "kind " << kind;
    EXPECT_NE(beyond.at(0, 0), beyond.at(SIDE - 1, SIDE - 1));
  }
}

// Where each batch is drawn whole, as in a browser, one all of white is drawn without its tints, and one of
// tints with them: the picture is the same as that of runs of each kind.
TEST_F(Batches, BatchesDrawnWholeShowAsTheirRunsWould) {
  const auto frame = [&](Batcher& drawer) {
    const auto quad = [&](const DrawState& state, float left, float top, float right, float bottom,
                          Rgba tint = WHITE) {
      const auto corner = [&](float x, float y, float u, float v) { return Vertex{x, y, u, v, tint}; };
      drawer.add(state, {corner(left, top, 0, 0), corner(right, top, 1, 0), corner(left, bottom, 0, 1),
                         corner(right, bottom, 1, 1)});
    };
    drawer.begin(SIDE, SIDE, {0, 0, 255, 255});
    quad({.texture = &halves, .blend = Blend::none}, 0, 0, SIDE, 4);
    quad({.texture = &halves, .blend = Blend::normal}, 1, 1, 5, 6);
    quad({.texture = &green, .blend = Blend::normal}, 0, 4, 4, SIDE);
    quad({.texture = &green, .blend = Blend::normal}, 4, 4, SIDE, SIDE, {0, 0, 100, 100});
    drawer.end();
    return drawer.readPixels();
  };
  Batcher whole(std::make_shared<QuadShader>(false));
  const Bitmap inRuns = frame(batcher);
  const Bitmap drawnWhole = frame(whole);
  EXPECT_TRUE(alike(drawnWhole.pixels, inRuns.pixels));
  EXPECT_NE(drawnWhole.at(SIDE - 1, SIDE - 1), drawnWhole.at(0, SIDE - 1));
}

// Drawing each state ahead, into the window and into a target, leaves nothing behind that a frame would show,
// and a software rasteriser, which may draw a state's first frame a level apart from the later ones, then
// draws the first frame as it draws the next.
TEST_F(Batches, PreparingTheStatesLeavesTheNextFrameAsItWouldBe) {
  const auto frame = [&] {
    batcher.begin(SIDE, SIDE, {0, 0, 255, 255});
    add({.texture = &halves, .blend = Blend::normal}, 1, 1, SIDE, 6, {200, 100, 0, 200});
    add({.texture = &green, .blend = Blend::add}, 0, 4, 5, SIDE, {0, 90, 0, 90});
    // A turned quad, whose corners are fed apart from the others.
    const auto corner = [](float x, float y, float u, float v) {
      return Vertex{x, y, u, v, {90, 90, 0, 120}};
    };
    batcher.add({.texture = &halves, .blend = Blend::normal},
                {corner(4, 1, 0, 0), corner(7, 4, 1, 0), corner(1, 4, 0, 1), corner(4, 7, 1, 1)});
    add({.texture = &white, .blend = Blend::normal}, 2, 0, 4, 3, {0, 0, 100, 100});
    return draw();
  };
  batcher.prepareStates();
  const Bitmap first = frame();
  const Bitmap second = frame();
  EXPECT_TRUE(first.pixels == second.pixels);
  batcher.prepareStates();
  EXPECT_TRUE(frame().pixels == second.pixels);
}

// A picture made in a target and drawn unblended over the window, pixel for pixel, is what the quads would
// have drawn there; made clear and laid over the window, it shows what lies under its clear parts.
TEST_F(Batches, QuadsDrawnIntoATargetShowAsTheyWouldInTheWindow) {
  const auto frame = [&](Rgba background) {
    batcher.begin(SIDE, SIDE, background);
    add({.texture = &halves, .blend = Blend::none}, 0, 0, SIDE, 5);
    add({.texture = &white, .blend = Blend::normal}, 1.5, 1, 7, 7, {90, 0, 40, 160});
    add({.texture = &green, .blend = Blend::add}, 3, 2.25, 6, 8, {0, 70, 0, 70});
  };
  const auto showTarget = [&](const RenderTarget& target, Blend blend) {
    batcher.begin(SIDE, SIDE, {0, 0, 255, 255});
    const auto corner = [](float x, float y) { return Vertex{x, y, x / SIDE, 1 - y / SIDE, WHITE}; };
    batcher.add({.texture = &target.texture(), .sampling = Sampling::nearest, .blend = blend},
                {corner(0, 0), corner(SIDE, 0), corner(0, SIDE), corner(SIDE, SIDE)});
    return draw();
  };
  frame({40, 30, 20, 255});
  const Bitmap direct = draw();

  const RenderTarget target(SIDE, SIDE);
  frame({40, 30, 20, 255});
  batcher.end(target);
  EXPECT_TRUE(alike(showTarget(target, Blend::none).pixels, direct.pixels));

  frame({0, 0, 0, 0});
  batcher.end(target);
  const Bitmap laid = showTarget(target, Blend::normal);
  EXPECT_TRUE(alike(std::span(laid.pixels).first(5 * SIDE), std::span(direct.pixels).first(5 * SIDE)))
      << "over the opaque halves";
  EXPECT_EQ(laid.at(0, 7), (Rgba{0, 0, 255, 255})) << "the clear corner";
  EXPECT_GT(laid.at(2, 6).blue, 100) << "the window's blue under the blended part";
}

}  // namespace
}  // namespace platform
