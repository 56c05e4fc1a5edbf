#include "engine/FramePacer.h"

#include <algorithm>

namespace engine {
namespace {

// Catching up waits for this much more of a step. Without it, jitter on a 60 Hz display would make frames
// of two steps and of none by turns.
constexpr double SLACK = 0.5;

}  // namespace

int FramePacer::stepsAfter(Seconds elapsed) {
  owed_ = std::min(owed_ + elapsed / STEP, MOST_STEPS_AT_ONCE + SLACK);
  if (owed_ < 1) return 0;
  const int steps = std::max(1, static_cast<int>(owed_ - SLACK));
  owed_ -= steps;
  return steps;
}

}  // namespace engine
