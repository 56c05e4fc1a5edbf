/*
 * Walks to and fro through Perlin noise and turns two of its pixels into an offset.
 */
#include "game/GameElements/Bosses/NoiseDrift.h"

#include "game/Shortcuts.h"

namespace game {
namespace {

constexpr int NOISE_LIMIT = 1000;
constexpr int SEEDS = 100;
constexpr double RANGE = 30;

double offsetOf(Color pixel) { return (pixel / (255.0 * 255 * 255) - 0.5) * RANGE; }

}  // namespace

NoiseDrift::NoiseDrift()
    : noise_{.size = NOISE_LIMIT, .baseSize = 50, .octaves = 3, .seed = rng().below(SEEDS)} {}

Vec2 NoiseDrift::advance() {
  contEye_ += perFrame(noiseUp_ ? 1 : -1);
  noiseUp_ = noiseUp_ ? contEye_ < NOISE_LIMIT - 1 : contEye_ <= 0;
  // With steps of at most 1, an overshoot at either end is cut back into 0 to 999.
  const int along = static_cast<int>(contEye_);
  return {offsetOf(noise_.pixel(along, 0)), offsetOf(noise_.pixel(0, along))};
}

}  // namespace game
