/*
 * Samples one row of PerlinNoise and checks its smoothness, contrast and variety.
 */
#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/PerlinNoise.h"

namespace engine {
namespace {

TEST(PerlinNoiseTest, IsSmoothAcrossItsSeamAndDiffersByChannelAndSeed) {
  const PerlinNoise noise{.size = 1000, .baseSize = 50, .octaves = 3, .seed = 7};
  PerlinNoise reseeded = noise;
  reseeded.seed = 8;
  int darkest = 255;
  int brightest = 0;
  int greys = 0;
  int shared = 0;
  for (int x = 0; x < noise.size; ++x) {
    const Color here = noise.pixel(x, 0);
    // The last turn compares pixel 999 with 1000, one past the edge, so the seam is covered too.
    ASSERT_LT(std::abs(redOf(here) - redOf(noise.pixel(x + 1, 0))), 16) << x;
    darkest = std::min(darkest, redOf(here));
    brightest = std::max(brightest, redOf(here));
    greys += redOf(here) == greenOf(here) ? 1 : 0;
    shared += here == reseeded.pixel(x, 0) ? 1 : 0;
  }
  EXPECT_LT(darkest, 90);
  EXPECT_GT(brightest, 165);
  // Red may equal green in fewer than 50 of the 1000 pixels.
  EXPECT_LT(greys, 50);
  EXPECT_LT(shared, 5);
}

}  // namespace
}  // namespace engine
