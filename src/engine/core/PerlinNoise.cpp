/*
 * Computes each colour channel as a sum of wrapping Perlin octaves, each with half the weight of
 * the one before, and packs the channels with the first in the highest bits.
 */
#include "engine/core/PerlinNoise.h"

#include <algorithm>

#define STB_PERLIN_IMPLEMENTATION
#include <stb/stb_perlin.h>

namespace engine {
namespace {

constexpr int CHANNELS = 3;
constexpr float CHANNEL_GAP = 7.3F;  // The channels are slices of one noise, too far apart to be alike.

Color channelAt(const PerlinNoise& noise, int column, int row, int channel) {
  float sum = 0;
  for (int octave = 0; octave < noise.octaves; ++octave) {
    // A size of 256 and a baseSize of 64 give 4, 8, then 16 cells; wrapping at that count makes
    // opposite edges meet.
    const int cells = (noise.size / noise.baseSize) << octave;
    const auto along = [&](int pixel) {
      return static_cast<float>(pixel % noise.size * cells) / static_cast<float>(noise.size);
    };
    const float depth = CHANNEL_GAP * static_cast<float>(channel + 1);
    sum += stb_perlin_noise3_wrap_nonpow2(along(column), along(row), depth, cells, cells, 0,
                                          static_cast<unsigned char>(noise.seed + octave)) /
           static_cast<float>(1 << octave);
  }
  // Maps -1..1 to 0..255, so 0 becomes 127; summed octaves can leave that range, hence the clamp.
  return static_cast<Color>(std::clamp((sum + 1) / 2, 0.0F, 1.0F) * 255);
}

}  // namespace

Color PerlinNoise::pixel(int column, int row) const {
  Color color = 0;
  for (int channel = 0; channel < CHANNELS; ++channel)
    color = color << 8 | channelAt(*this, column, row, channel);
  return color;
}

}  // namespace engine
