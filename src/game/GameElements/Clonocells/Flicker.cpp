/*
 * Counts frames and turns them into alternate flashes and rests that come faster after each rest.
 */
#include "game/GameElements/Clonocells/Flicker.h"

#include <algorithm>

#include "game/Shortcuts.h"

namespace game {
namespace {

constexpr double QUICKENING = 0.5;
constexpr double SHORTEST_PERIOD = 3;

}  // namespace

Flicker::Beat Flicker::update() {
  // The fraction is dropped, so a period of 4.75 beats at ages divisible by 4. The period must be
  // at least 1 to divide by.
  if (++age_ % static_cast<int>(period_) != 0) return Beat::none;
  flashed_ = !flashed_;
  if (flashed_) return Beat::flash;
  period_ = std::max(SHORTEST_PERIOD, period_ - perFrame(QUICKENING));
  return Beat::rest;
}

}  // namespace game
