#include "game/GameElements/WorldSpecific/BlinkOut.h"

#include <algorithm>

#include "game/Shortcuts.h"

namespace game {
namespace {

constexpr double QUICKENING = 0.75;

}  // namespace

bool BlinkOut::update(double& alpha) {
  // Haste can take the interval below one frame.
  if (++age_ % std::max(1, static_cast<int>(alphaVel_)) != 0) return true;
  alpha = std::clamp(alpha + perFrame(decreaseAlpha_ ? -1 : 1), 0.0, 1.0);
  if (alpha == 0) decreaseAlpha_ = false;
  if (alpha < 1) return true;
  decreaseAlpha_ = true;
  alphaVel_ -= perFrame(QUICKENING);
  return alphaVel_ >= 1;
}

}  // namespace game
