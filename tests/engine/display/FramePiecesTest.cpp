#include <cmath>

#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/display/FramePieces.h"

namespace engine {
namespace {

using platform::Bitmap;
using platform::Rgba;

constexpr Rgba SOLID{200, 40, 40, 255};
constexpr Rgba HALF{0, 0, 100, 128};

// Discs of solid and half transparent colour on a clear ground, within a clear gutter of `gutter`.
Bitmap blobs(int width, int height, int gutter, std::uint64_t seed) {
  const int largest = std::min(width, height) / 3;
  Bitmap picture(width + 2 * gutter, height + 2 * gutter);
  Random random(seed);
  for (int disc = 0; disc < 6; ++disc) {
    const int cx = gutter + random.below(width), cy = gutter + random.below(height);
    const int radius = 20 + random.below(largest - 20);
    const Rgba color = disc % 3 == 2 ? HALF : SOLID;
    for (int y = gutter; y < gutter + height; ++y) {
      for (int x = gutter; x < gutter + width; ++x) {
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius) picture.at(x, y) = color;
      }
    }
  }
  return picture;
}

// Every pixel that is not clear lies in one piece, and a piece is opaque only where a filter reads nothing
// else. Answers the pixels left out.
int expectCovered(const Bitmap& picture, int gutter, const std::vector<FramePiece>& pieces) {
  const int width = picture.width - 2 * gutter, height = picture.height - 2 * gutter;
  Bitmap covered(width, height);
  for (const FramePiece& piece : pieces) {
    for (int y = piece.top; y < piece.bottom; ++y) {
      for (int x = piece.left; x < piece.right; ++x) {
        EXPECT_EQ(covered.at(x, y).alpha, 0) << "two pieces at " << x << ", " << y;
        covered.at(x, y).alpha = 1;
      }
    }
    if (!piece.opaque) continue;
    for (int y = piece.top - 1; y <= piece.bottom; ++y) {
      for (int x = piece.left - 1; x <= piece.right; ++x) {
        const int readX = std::clamp(x + gutter, 0, picture.width - 1);
        const int readY = std::clamp(y + gutter, 0, picture.height - 1);
        EXPECT_EQ(picture.at(readX, readY).alpha, 255) << "at " << x << ", " << y;
      }
    }
  }
  int leftOut = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (covered.at(x, y).alpha) continue;
      ++leftOut;
      // A pixel left out is clear, and so is every one beside it that a filter reads with it.
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int readX = std::clamp(x + dx + gutter, 0, picture.width - 1);
          const int readY = std::clamp(y + dy + gutter, 0, picture.height - 1);
          EXPECT_EQ(picture.at(readX, readY).alpha, 0) << "at " << x << ", " << y;
        }
      }
    }
  }
  return leftOut;
}

// The larger pictures take too many pieces in small cells, and are cut in larger ones.
TEST(FramePieces, CoverEveryPixelThatIsNotClearOnceAndAreOpaqueOnlyWhereAFilterReadsNothingElse) {
  for (const auto& [width, height] : {std::pair(300, 220), std::pair(640, 480)}) {
    int split = 0;
    for (const int gutter : {0, 1}) {
      for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        const Bitmap picture = blobs(width, height, gutter, seed);
        const std::vector<FramePiece> pieces = piecesOf(picture, gutter);
        if (pieces.empty()) continue;
        ++split;
        SCOPED_TRACE(seed);
        expectCovered(picture, gutter, pieces);
        if (testing::Test::HasFailure()) return;
      }
    }
    EXPECT_GE(split, 12) << width << " x " << height;
  }
}

// A quarter of a wound's glow round the screen, stored coarse as soft art is: clear in the middle of the
// screen, its corner, within an ellipse, and more and more opaque beyond it.
Bitmap glowQuarter(int width, int height) {
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const double reach = std::hypot((width - x - 0.5) / (1.4 * width), (height - y - 0.5) / (1.4 * height));
      if (reach > 0.55)
        picture.at(x, y) = {200, 20, 20, static_cast<std::uint8_t>(std::min(255.0, 600 * (reach - 0.55)))};
    }
  }
  return picture;
}

// Drawn five times larger, its cells would be five times larger on the window: it is cut along finer lines,
// which leave out most of its clear middle.
TEST(FramePieces, FollowTheClearPartsOfAPictureDrawnEnlargedAsCloselyOnTheWindow) {
  const Bitmap glow = glowQuarter(192, 108);
  int clear = 0;
  for (const Rgba& pixel : glow.pixels) clear += pixel.alpha == 0;
  const std::vector<FramePiece> asStored = piecesOf(glow, 0);
  const std::vector<FramePiece> enlarged = piecesOf(glow, 0, 5);
  ASSERT_FALSE(enlarged.empty());
  const int leftOutAsStored = expectCovered(glow, 0, asStored);
  const int leftOutEnlarged = expectCovered(glow, 0, enlarged);
  EXPECT_LT(leftOutAsStored, clear * 2 / 3);
  EXPECT_GT(leftOutEnlarged, clear * 9 / 10);
  // Drawn hardly larger than stored, it is cut as it is stored.
  EXPECT_EQ(piecesOf(glow, 0, 3), asStored);
}

TEST(FramePieces, SplitAPanelIntoItsOpaqueMiddleAndItsEdges) {
  // A panel with soft edges of 10 pixels, on a clear margin of 50.
  Bitmap panel(400, 300);
  for (int y = 50; y < 250; ++y) {
    for (int x = 50; x < 350; ++x) {
      const bool edge = x < 60 || x >= 340 || y < 60 || y >= 240;
      panel.at(x, y) = edge ? HALF : SOLID;
    }
  }
  const std::vector<FramePiece> pieces = piecesOf(panel, 0);
  ASSERT_FALSE(pieces.empty());
  double opaque = 0;
  for (const FramePiece& piece : pieces) {
    if (piece.opaque) opaque += (piece.right - piece.left) * (piece.bottom - piece.top);
    EXPECT_GE(piece.left, 32);
    EXPECT_LE(piece.right, 368);
  }
  EXPECT_GE(opaque, 0.5 * 280 * 180);
}

TEST(FramePieces, LeaveWholeWhatIsSmallOrHasLittleClearOrOpaque) {
  EXPECT_THAT(piecesOf(Bitmap(100, 100, SOLID), 0), testing::IsEmpty());
  EXPECT_THAT(piecesOf(Bitmap(400, 300, HALF), 0), testing::IsEmpty());
  EXPECT_THAT(piecesOf(Bitmap(400, 300, SOLID), 1), testing::SizeIs(1));
}

}  // namespace
}  // namespace engine
